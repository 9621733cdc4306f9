/*
 * Checks that texture handles are names looked up on each use and not owners: releasing one
 * empties its copies, and whether the texture itself is destroyed depends on the device still
 * being there.
 */
#include "engine/TextureHandle.h"

#include <gtest/gtest.h>

#include <memory>

#include "RendererTestBase.h"

namespace {

// A device texture that counts its destruction.
class CountedTexture : public platform::DeviceTexture {
public:
    // The counter is held by reference, so it must outlive any texture that may still be
    // destroyed.
    explicit CountedTexture(int& destroyed) : m_Destroyed(destroyed) {}
    ~CountedTexture() override { ++m_Destroyed; }
    int Width() const override { return 2; }
    int Height() const override { return 2; }
    platform::PixelFormat Format() const override { return platform::PixelFormat::A8R8G8B8; }
    void Fill(int, int, int, int, const uint32_t*, int) override {}

private:
    int& m_Destroyed;
};

using TextureHandleTest = RendererTest;

TEST_F(TextureHandleTest, AReleaseOnceTheDeviceHasGoneOnlyForgetsTheTexture) {
    int destroyed = 0;
    TextureHandle freed = TextureHandle::Adopt(std::make_unique<CountedTexture>(destroyed));
    TextureHandle kept = TextureHandle::Adopt(std::make_unique<CountedTexture>(destroyed));
    const TextureHandle copy = kept;
    freed.Release();
    EXPECT_EQ(destroyed, 1);

    // From here on there is no device, so the release empties the handle and its copy while the
    // count stays at 1: the destructor does not run.
    g_GraphicsDevice.Cleanup();
    kept.Release();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    // Releasing through a stale copy must do nothing more; the copy is const, so a second one is
    // made to release.
    TextureHandle again = copy;
    again.Release();
    EXPECT_EQ(destroyed, 1);

    // A texture made later does not take the forgotten one's place.
    TextureHandle later = TextureHandle::Adopt(std::make_unique<CountedTexture>(destroyed));
    EXPECT_NE(later.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    // With a device back, a release destroys again. The count of 2 stands for the first and the
    // last texture, as the forgotten one is never destroyed here.
    ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    later.Release();
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
