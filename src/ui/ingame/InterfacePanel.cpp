/*
 * Ties each picture's lifetime to its panel object and keeps the load's outcome in loadResult,
 * since a constructor returns none. Drawing goes through the base widget's DrawPicture, so the
 * pictures swing and fade together.
 */
#include "ui/ingame/InterfacePanel.h"

InterfacePanel::InterfacePanel(const std::string& path) : loadResult(LoadTexture(picture, path)) {}

InterfacePanel::~InterfacePanel() { ReleaseTexture(picture); }

void InterfacePanel::Render(double x, double y) { DrawPicture(picture, x, y); }

InterfaceImage::InterfaceImage(const std::string& path) : loadResult(LoadTexture(picture, path)) {}

InterfaceImage::~InterfaceImage() { ReleaseTexture(picture); }

void InterfaceImage::Render(const Texture& overlay, double x, double y) {
    DrawPicture(picture, x, y);
    DrawPicture(overlay, x, y);
}

InterfaceImagePair::InterfaceImagePair(const std::string& firstPath, const std::string& secondPath) {
    HRESULT a = LoadTexture(first, firstPath);
    HRESULT b = LoadTexture(second, secondPath);
    // Both loads are tried, and the first failure is kept.
    loadResult = FAILED(a) ? a : b;
}

InterfaceImagePair::~InterfaceImagePair() {
    ReleaseTexture(first);
    ReleaseTexture(second);
}

void InterfaceImagePair::Render(double x, double y) {
    DrawPicture(first, x, y);
    // The 7 pixels do not shrink with the scale.
    DrawPicture(second, x - 7, y);
}
