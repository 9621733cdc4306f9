// The three kinds of in-game panel pictures: one picture, one picture with another laid over it
// (the tutorial), and a pair whose second picture stands 7 pixels left of the first (the level
// map's frame). Each loads its pictures when made and frees them when it goes; a picture that
// cannot be loaded stays empty and draws nothing.
#pragma once

#include <string>

#include "ui/ingame/InterfaceWidget.h"

class InterfacePanel : public InterfaceWidget {
public:
    explicit InterfacePanel(const std::string& path);
    ~InterfacePanel();
    InterfacePanel(const InterfacePanel&) = delete;
    InterfacePanel& operator=(const InterfacePanel&) = delete;

    void Render(double x, double y);

    Texture picture;
    HRESULT loadResult = S_OK;
};

class InterfaceImage : public InterfaceWidget {
public:
    explicit InterfaceImage(const std::string& path);
    ~InterfaceImage();
    InterfaceImage(const InterfaceImage&) = delete;
    InterfaceImage& operator=(const InterfaceImage&) = delete;

    // Its own picture, then the overlay, both centred on (x, y).
    void Render(const Texture& overlay, double x, double y);

    Texture picture;
    HRESULT loadResult = S_OK;
};

class InterfaceImagePair : public InterfaceWidget {
public:
    InterfaceImagePair(const std::string& firstPath, const std::string& secondPath);
    ~InterfaceImagePair();
    InterfaceImagePair(const InterfaceImagePair&) = delete;
    InterfaceImagePair& operator=(const InterfaceImagePair&) = delete;

    void Render(double x, double y);

    Texture first;
    Texture second;
    HRESULT loadResult = S_OK;
};
