import { KeyRound, Lock, User } from "lucide-react";

import { Highlight } from "../chips";
import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { stripMarkup } from "./cardText";
import { FieldRow } from "./FieldRow";
import { FaceLoading } from "./FaceLoading";
import { useFaceRequests } from "./useFaceRequests";
import { useShortcutText } from "./useShortcutText";
import { useVaultDetails } from "./useVaultDetails";

/** What `get_credential` tells of an account: never its password. */
export interface CredentialDetails {
  id: string;
  login: string;
  label: string | null;
}

const MASK = "••••••••••";

/** A saved account's card body: the login, a masked password, and a row per field to copy. */
export function AccountFace({ item, search }: { item: ItemSummary; search: string }) {
  const t = useLangStore((state) => state.t);
  const details = useVaultDetails<CredentialDetails>("get_credential", item.id);
  const { revealed, copied, toggleReveal, copy } = useFaceRequests(item.id);
  const loginKey = useShortcutText("account.copyLogin");
  const passwordKey = useShortcutText("account.copyPassword");
  if (!details) return <FaceLoading />;
  const password = revealed.password;
  return (
    <div className="flex flex-col gap-1.5">
      <div className="vault-face rounded-lg px-2.5 py-2" style={{ background: "linear-gradient(135deg, #E11D48 0%, #9F1239 100%)" }}>
        <div className="flex items-center justify-between text-[9px] font-bold uppercase">
          <span>{t("card.label.credential")}</span>
          <KeyRound size={11} />
        </div>
        <div className="mt-1 truncate font-mono text-[11px]" data-testid="account-login">
          <Highlight text={stripMarkup(details.login)} query={search} />
        </div>
        <div className="truncate font-mono text-[10px]" data-testid="account-password">
          {password !== undefined ? stripMarkup(password) : MASK}
        </div>
      </div>
      <div>
        <FieldRow
          icon={<User size={11} />}
          short={t("cred.body.short.login")}
          tip={t("cred.body.copyLogin")}
          shortcut={loginKey}
          copied={copied === "copyLogin"}
          onCopy={() => copy("copyLogin", "copy login failed")}
        />
        <FieldRow
          icon={<Lock size={11} />}
          short={t("cred.body.short.password")}
          tip={t("cred.body.copyPassword")}
          shortcut={passwordKey}
          copied={copied === "copyPassword"}
          onCopy={() => copy("copyPassword", "copy password failed")}
          onReveal={() => toggleReveal("password")}
          revealed={password !== undefined}
          last
        />
      </div>
      <p className="face-note text-[9px]">{t("cred.body.autoClearNote")}</p>
    </div>
  );
}
