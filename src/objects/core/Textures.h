// The pictures behind texture fills: papers, stones, cloths and woods. They are computed rather than stored, are the
// same on every run, and tile without a seam.
#pragma once

#include <QImage>

constexpr int kTextureCount = 25;

// The opaque tile of a texture, made on first use; a null image when there is no such texture.
QImage TextureImage(int texture);
