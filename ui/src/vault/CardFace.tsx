import { Calendar, CreditCard, Hash, Lock, User } from "lucide-react";

import { Tooltip } from "../chips";
import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { abbreviateHolder, cardBrandBackground, groupDigits } from "./cardText";
import { FaceLoading } from "./FaceLoading";
import { FieldRow } from "./FieldRow";
import { useFaceRequests } from "./useFaceRequests";
import { useShortcutText } from "./useShortcutText";
import { useVaultDetails } from "./useVaultDetails";

/** What `get_card` tells of a card: never its number or CVV. */
export interface CardDetails {
  id: string;
  last4: string;
  exp: string;
  holder: string;
  label: string | null;
  brand: string;
  bank: string | null;
  hasCvv: boolean;
}

const CARD_FAILURE = "card copy failed";

function HolderText({ holder, compact }: { holder: string; compact: boolean }) {
  const shown = abbreviateHolder(holder, compact);
  const text = <span className="truncate">{shown.text}</span>;
  return shown.shortened ? (
    <Tooltip label={holder.trim()} placement="top">
      {text}
    </Tooltip>
  ) : (
    text
  );
}

/** A saved card's body in its brand's colours, showing only the last four digits until revealed. */
export function CardFace({ item, compact }: { item: ItemSummary; compact: boolean }) {
  const t = useLangStore((state) => state.t);
  const card = useVaultDetails<CardDetails>("get_card", item.id);
  const { revealed, copied, toggleReveal, copy } = useFaceRequests(item.id);
  const keys = {
    number: useShortcutText("card.copyNumber"),
    exp: useShortcutText("card.copyExp"),
    cvv: useShortcutText("card.copyCvv"),
    holder: useShortcutText("card.copyHolder"),
  };
  if (!card) return <FaceLoading />;
  const masked = compact ? `•••• ${card.last4}` : `•••• •••• •••• ${card.last4}`;
  const number = revealed.number !== undefined ? groupDigits(revealed.number) : masked;
  const hasExp = card.exp !== "";
  const hasHolder = card.holder !== "";
  return (
    <div className="flex flex-col gap-1.5">
      <div className="vault-face rounded-lg px-2.5 py-2" style={{ background: cardBrandBackground(card.brand) }}>
        <div className="flex items-center justify-between text-[9px] font-bold uppercase">
          <span>{card.brand}</span>
          <CreditCard size={11} />
        </div>
        <div className="mt-1 truncate font-mono text-[12px] tracking-wider" data-testid="card-number">
          {number}
        </div>
        {(hasExp || hasHolder) && (
          <div className="mt-0.5 flex justify-between gap-2 font-mono text-[9px] uppercase">
            {hasHolder ? <HolderText holder={card.holder} compact={compact} /> : <span />}
            <span className="shrink-0">{card.exp}</span>
          </div>
        )}
      </div>
      <div>
        <FieldRow
          icon={<Hash size={11} />}
          short={t("card.body.short.number")}
          tip={t("card.body.copyNumber")}
          shortcut={keys.number}
          copied={copied === "copyNumber"}
          onCopy={() => copy("copyNumber", CARD_FAILURE)}
          onReveal={() => toggleReveal("number")}
          revealed={revealed.number !== undefined}
          last={!hasExp && !card.hasCvv && !hasHolder}
        />
        {hasExp && (
          <FieldRow
            icon={<Calendar size={11} />}
            short={t("card.body.short.exp")}
            tip={t("card.body.copyExp")}
            shortcut={keys.exp}
            copied={copied === "copyExp"}
            onCopy={() => copy("copyExp", CARD_FAILURE)}
            last={!card.hasCvv && !hasHolder}
          />
        )}
        {card.hasCvv && (
          <FieldRow
            icon={<Lock size={11} />}
            short={t("card.body.short.cvv")}
            tip={t("card.body.copyCvv")}
            shortcut={keys.cvv}
            value={revealed.cvv ?? "•••"}
            copied={copied === "copyCvv"}
            onCopy={() => copy("copyCvv", CARD_FAILURE)}
            onReveal={() => toggleReveal("cvv")}
            revealed={revealed.cvv !== undefined}
            last={!hasHolder}
          />
        )}
        {hasHolder && (
          <FieldRow
            icon={<User size={11} />}
            short={t("card.body.short.holder")}
            tip={t("card.body.copyHolder")}
            shortcut={keys.holder}
            copied={copied === "copyHolder"}
            onCopy={() => copy("copyHolder", CARD_FAILURE)}
            last
          />
        )}
      </div>
      <p className="face-note text-[9px]">{t("card.body.autoClearNote")}</p>
    </div>
  );
}
