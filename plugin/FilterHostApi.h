/* Records and callbacks that an image editor and the Quietra filter plug-in share.
 *
 * A host loads libQuietraPlugin.so, reads the descriptor (PluginDescriptor) to list the filter and
 * calls PluginMain once per selector: about (0) on its own, or parameters (1), prepare (2),
 * start (3), continue (4) and finish (5). All numbers are in the host's byte order; rectangles
 * and points are given top/left/bottom/right and vertical/horizontal. */
#ifndef QUIETRA_FILTER_HOST_API_H
#define QUIETRA_FILTER_HOST_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    kFilterSelectorAbout = 0,
    kFilterSelectorParameters = 1,
    kFilterSelectorPrepare = 2,
    kFilterSelectorStart = 3,
    kFilterSelectorContinue = 4,
    kFilterSelectorFinish = 5
};

/* Result codes written into the host's result variable. */
enum {
    kFilterNoError = 0,
    kFilterReadError = -19,
    kFilterWriteError = -20,
    kFilterOpenError = -23,
    kFilterParamError = -50,
    kFilterMemoryError = -108,
    kFilterUserCanceled = -128,
    kFilterInternalError = -1715,
    kFilterBadMode = -30201,
    kFilterCannotRun = -30901
};

/* Image modes the plug-in accepts (greyscale and RGB in their 8, 16 and 32-bit forms). */
enum {
    kFilterModeGrayScale = 1,
    kFilterModeRGB = 3,
    kFilterModeGray16 = 10,
    kFilterModeRGB48 = 11,
    kFilterModeRGB96 = 16,
    kFilterModeGray32 = 17
};

typedef void* FilterHandle;

typedef struct FilterRect16 { int16_t top, left, bottom, right; } FilterRect16;
typedef struct FilterRect32 { int32_t top, left, bottom, right; } FilterRect32;
typedef struct FilterPoint16 { int16_t v, h; } FilterPoint16;
typedef struct FilterPoint32 { int32_t v, h; } FilterPoint32;

/* Handle services. Usable when version is 1, numProcs at least 8 and the new, dispose, get-size
 * and set-size procedures are present. */
typedef struct FilterHandleProcs {
    int16_t version;
    int16_t numProcs;
    FilterHandle (*newProc)(int32_t size);
    void (*disposeProc)(FilterHandle handle);
    int32_t (*getSizeProc)(FilterHandle handle);
    int16_t (*setSizeProc)(FilterHandle handle, int32_t size);
    void* (*lockProc)(FilterHandle handle, uint8_t moveHigh);
    void (*unlockProc)(FilterHandle handle);
    void (*recoverSpaceProc)(int32_t size);
    void (*disposeRegularProc)(FilterHandle handle);
} FilterHandleProcs;

/* Images larger than 32767 pixels a side: 32-bit size and rectangles. */
typedef struct FilterBigDocument {
    int32_t PluginUsing32BitCoordinates;
    FilterPoint32 imageSize32;
    FilterRect32 inRect32;
    FilterRect32 outRect32;
    FilterRect32 maskRect32;
} FilterBigDocument;

/* Messages of the plug-in (about text, warnings) go to messageProc; without one to stderr. */
typedef void (*FilterMessageProc)(const char* text);

typedef struct FilterRecord {
    uint8_t (*abortProc)(void);          /* non-zero: the user cancelled */
    FilterHandle parameters;
    FilterPoint16 imageSize;
    int16_t planes;
    FilterRect16 inRect;
    int16_t inLoPlane, inHiPlane;
    FilterRect16 outRect;
    int16_t outLoPlane, outHiPlane;
    void* inData;
    int32_t inRowBytes;
    void* outData;
    int32_t outRowBytes;
    FilterRect16 maskRect;
    int16_t imageMode;
    int32_t bufferSpace;
    FilterHandleProcs* handleProcs;
    int16_t (*advanceState)(void);       /* makes inData/outData match the rectangles */
    int32_t inputRate;                   /* 16.16 fixed point */
    int32_t maskRate;
    int16_t inLayerPlanes;
    int16_t outLayerPlanes;
    void* sSPBasic;
    int16_t depth;                       /* 8, 16 or 32 bits per sample */
    FilterBigDocument* bigDocumentData;
    FilterMessageProc messageProc;
} FilterRecord;

typedef struct FilterPlatformData {
    void* hwnd;                          /* the host's window */
    FilterMessageProc messageProc;
} FilterPlatformData;

typedef struct FilterAboutRecord {
    FilterPlatformData* platformData;
    void* sSPBasic;
} FilterAboutRecord;

/* The two functions the library exports. */
void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result);
const unsigned char* PluginDescriptor(uint32_t* byteCount);

typedef void (*PluginMainProc)(int16_t selector, void* record, intptr_t* data, int16_t* result);
typedef const unsigned char* (*PluginDescriptorProc)(uint32_t* byteCount);

#ifdef __cplusplus
}
#endif

#endif
