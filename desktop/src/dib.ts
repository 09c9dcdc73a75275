// A small picture as a packed DIB (CF_DIB): a BITMAPINFOHEADER and bottom-up 32-bit BGRX rows.

// Top-down rows of [r, g, b], width × height of them.
export type Pixels = (x: number, y: number) => [number, number, number];

export function packedDib(width: number, height: number, pixel: Pixels): Uint8Array {
  const header = 40;
  const bytes = new Uint8Array(header + width * height * 4);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, header, true); // biSize
  view.setInt32(4, width, true);
  view.setInt32(8, height, true); // positive: bottom-up
  view.setUint16(12, 1, true); // biPlanes
  view.setUint16(14, 32, true); // biBitCount
  view.setUint32(16, 0, true); // BI_RGB
  view.setUint32(20, width * height * 4, true); // biSizeImage
  for (let y = 0; y < height; ++y) {
    const row = header + (height - 1 - y) * width * 4;
    for (let x = 0; x < width; ++x) {
      const [r, g, b] = pixel(x, y);
      bytes.set([b, g, r, 0], row + x * 4);
    }
  }
  return bytes;
}
