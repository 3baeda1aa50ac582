// Sharpen kernels: the non-local-means colour sharpen (HD) and luminance sharpen of three search
// sizes (HD, UHD, U2HD), on the workers of MP_calc_nlm.cl (which comes before this file in the
// program). Rows: 0 strength, 1 quality, 2 curve, 3 layer. The pixel moves away from the
// non-local-means estimate e: colour 2 o - e per channel; luminance t = 2 o - e, S = t + 0.2
// (t - o); mixed in by the curve at its luminance.

#ifndef CL_DISABLE_PixelHDSharpen
__kernel void MP_calcPixelHDSharpen(MP_KERNEL_ARGS) { MP_nlmColor(0, 1, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(MP_KERNEL_ARGS) { MP_nlmLuminance(0, 1, 3, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelUHDLumSharpen
__kernel void MP_calcPixelUHDLumSharpen(MP_KERNEL_ARGS) { MP_nlmLuminance(2, 1, 3, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelU2HDLumSharpen
__kernel void MP_calcPixelU2HDLumSharpen(MP_KERNEL_ARGS) { MP_nlmLuminance(3, 1, 3, MP_KERNEL_PASS); }
#endif
