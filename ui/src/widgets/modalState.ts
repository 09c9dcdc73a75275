import { create } from "zustand";

// Keys that act on what lies behind a modal layer (the card strip's Delete, digits and arrows)
// must stay out while a dialog or a menu is open, even when the focus sits on a button of it.
//
// The open layers also form a stack for Escape: one press closes only the topmost layer that
// Escape closes, never the ones under it. The one listener sits on the document in the capture
// phase, so a window's own capture-phase key handlers (the dock's panels) decide first and can
// keep the key for themselves by stopping it there.

interface Layer {
  /** What Escape does to this layer; a layer without it is left to its own keys. */
  dismiss?: () => void;
}

interface ModalState {
  layers: readonly Layer[];
}

const useModalStore = create<ModalState>()(() => ({ layers: [] }));

function topmostDismissable(): Layer | undefined {
  const { layers } = useModalStore.getState();
  for (let at = layers.length - 1; at >= 0; at--) if (layers[at].dismiss) return layers[at];
  return undefined;
}

function onEscape(event: KeyboardEvent): void {
  if (event.key !== "Escape") return;
  const layer = topmostDismissable();
  if (!layer) return;
  event.preventDefault();
  event.stopPropagation();
  layer.dismiss!();
}

function listenWhileOpen(layers: readonly Layer[]): void {
  document.removeEventListener("keydown", onEscape, true);
  if (layers.length > 0) document.addEventListener("keydown", onEscape, true);
}

/**
 * Counts a modal layer as open until the returned function is called (once). With `dismiss`,
 * Escape closes it while it is the topmost such layer; the latest layer opened lies on top.
 */
export function registerModal(dismiss?: () => void): () => void {
  const layer: Layer = { dismiss };
  useModalStore.setState((state) => ({ layers: [...state.layers, layer] }));
  listenWhileOpen(useModalStore.getState().layers);
  let released = false;
  return () => {
    if (released) return;
    released = true;
    useModalStore.setState((state) => ({ layers: state.layers.filter((open) => open !== layer) }));
    listenWhileOpen(useModalStore.getState().layers);
  };
}

export function isModalOpen(): boolean {
  return useModalStore.getState().layers.length > 0;
}
