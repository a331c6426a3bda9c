/*
 * Decides from a field's name whether it holds a login or a password, and masks given values in a
 * text. The two parts are independent: the caller collects the values of the fields recognised
 * here and passes them to the mask.
 */
#include "imports/engine/ChampsSecretsImport.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Unicode.h"
#include "imports/engine/ImportExportGenerique.h"

namespace qv {

Boolean EstChampSecretImport(StringView ANomChamp) {
  // "Eleve~Login" gives "LOGIN"; a name without "~" is tested whole.
  const size_t Tilde = ANomChamp.rfind(u'~');
  const String Feuille = MajusculesAscii(String(Tilde == StringView::npos ? ANomChamp : ANomChamp.substr(Tilde + 1)));
  for (const char16_t* Prefixe : {u"MDP", u"UID", u"LOGIN", u"LOGENT", u"CAS", u"M_LOGIN", u"M_MDP", u"M_CAS"})
    if (Feuille.rfind(Prefixe, 0) == 0) return true;
  return Feuille.find(u"MOTDEPASSE") != String::npos || Feuille.find(u"LOGIN") != String::npos;
}

Boolean EstChampSecretImport(const TChampImportExport* AChamp) { return AChamp && EstChampSecretImport(AChamp->Nom()); }

String MasquerSecretsImport(String ATexte, const std::vector<String>& AValeurs, const String& AMasque) {
  for (const String& V : AValeurs) {
    const String Nette(Trim(V));
    for (const String& S : {V, Nette, MajusculesFr(Nette)}) {
      // An empty string matches at every position, so the loop below would never end.
      if (S.empty()) continue;
      for (size_t P = ATexte.find(S); P != String::npos; P = ATexte.find(S, P + AMasque.size()))
        ATexte.replace(P, S.size(), AMasque);
    }
  }
  return ATexte;
}

}  // namespace qv
