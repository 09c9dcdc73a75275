import { create } from "zustand";

// Keys that act on what lies behind a modal layer (the card strip's Delete, digits and arrows)
// must stay out while a dialog or a menu is open, even when the focus sits on a button of it.

interface ModalState {
  open: number;
}

const useModalStore = create<ModalState>()(() => ({ open: 0 }));

/** Counts a modal layer as open until the returned function is called (once). */
export function registerModal(): () => void {
  useModalStore.setState((state) => ({ open: state.open + 1 }));
  let released = false;
  return () => {
    if (released) return;
    released = true;
    useModalStore.setState((state) => ({ open: state.open - 1 }));
  };
}

export function isModalOpen(): boolean {
  return useModalStore.getState().open > 0;
}

export function useModalOpen(): boolean {
  return useModalStore((state) => state.open > 0);
}
