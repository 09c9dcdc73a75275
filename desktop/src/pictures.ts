// The picture viewer's window body: it copies a picture (CF_DIB) or a list of files (CF_HDROP)
// as its application, so that images and files can be tried.
import { base64 } from "./bytes";
import { packedDib } from "./dib";
import type { SimChannel } from "./sim";

const FILES = ["C:\\Users\\Public\\Documents\\report.pdf", "C:\\Users\\Public\\Pictures\\harbour.jpg"];

function sunset(x: number, y: number): [number, number, number] {
  const sun = (x - 96) ** 2 + (y - 40) ** 2 < 18 ** 2;
  if (sun) return [255, 214, 102];
  if (y > 64) return [28, 72 + (y - 64), 120 + (y - 64) * 2];
  return [255 - y * 2, 120 + y, 90 + y];
}

export function picturesBody(sim: SimChannel, app: string): HTMLElement {
  const body = document.createElement("div");
  body.className = "pictures";
  const picture = document.createElement("button");
  picture.type = "button";
  picture.textContent = "Copy the picture";
  picture.addEventListener("click", () => {
    const dib = base64(packedDib(160, 96, sunset));
    void sim.request({ op: "copy", app, formats: { CF_DIB: { base64: dib } } });
  });
  const files = document.createElement("button");
  files.type = "button";
  files.textContent = "Copy two files";
  files.addEventListener("click", () => void sim.request({ op: "copy", app, formats: { CF_HDROP: FILES } }));
  body.append(picture, files);
  return body;
}
