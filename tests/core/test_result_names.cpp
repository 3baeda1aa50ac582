/*
 * Checks that MP_ResultName returns each named result constant's own spelling, so a printed code
 * can be read by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Dispatcher.h"
#include "engine/core/MP_Params.h"

namespace {

// Every result code the engine returns has its name (kernel_run prints them).
TEST(ResultNames, EveryCodeIsNamed) {
    const std::pair<int32_t, const char*> codes[] = {
        {MP_SUCCESS, "MP_SUCCESS"},           {MP_OUTOFMEMORY, "MP_OUTOFMEMORY"},
        {MP_ZEROPOINTER, "MP_ZEROPOINTER"},   {MP_NORESOLUTION, "MP_NORESOLUTION"},
        {MP_NOPATH, "MP_NOPATH"},             {MP_NOTAVAILABLE, "MP_NOTAVAILABLE"},
        {MP_UNKNOWNKERNEL, "MP_UNKNOWNKERNEL"}, {MP_ABORTED, "MP_ABORTED"},
        {MP_MISSINGTEXTURE, "MP_MISSINGTEXTURE"},
    };
    for (auto [code, name] : codes) EXPECT_STREQ(MP_ResultName(code), name) << code;
    // An unnamed negative code and a positive one both give an empty string.
    EXPECT_STREQ(MP_ResultName(-13), "");
    EXPECT_STREQ(MP_ResultName(1), "");
}

}  // namespace
