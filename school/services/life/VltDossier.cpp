/*
 * Finds the punishments named by several dossier elements and deletes their surplus dossiers
 * through the service. The work runs in two passes: the first only reads and lists what must go,
 * the second deletes, after the preparation for post-load deletions has succeeded. The installer
 * registers this as a correction run after a base is loaded.
 */
#include "school/services/life/VltDossier.h"

#include <algorithm>
#include <set>

#include "core/base/ResourceString.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/VltVieScolaire.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/services/life/I_ServiceDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SDossierEnDoubleDePunition, u"Dossier en double de la punition %d")

namespace {

// The dossiers of the punishment's elements (ALesElements, more than one) that go.
void DossiersEnDouble(const TXiElementDossier& AElements, const TCardinalDynArray& ALesElements,
                      std::vector<Cardinal>& ADossiers) {
  // Holds the elements that are alone in their dossier, in ascending number, which puts the
  // highest one last.
  std::set<Cardinal> Seuls;
  for (const Cardinal E : ALesElements)
    if (AElements.GetListeElementsDeDossier(AElements.Lire(E).NumeroDossier).size() == 1) Seuls.insert(E);
  size_t Rang = 0;
  for (const Cardinal E : Seuls) {
    // The last dossier is spared only when every element is alone. Elements 4, 7 and 9 all alone:
    // the dossiers of 4 and 7 go, that of 9 stays. If 7 shares its dossier, only 4 and 9 are alone
    // (2 against 3), so both of theirs go and the punishment remains in the shared one.
    if (++Rang == Seuls.size() && Seuls.size() == ALesElements.size()) break;
    ADossiers.push_back(AElements.Lire(E).NumeroDossier);
  }
}

}  // namespace

Integer SupprimerDossiersEnDoubleDesPunitions() {
  const TXiPunition* Punitions = TableCourante<TXiPunition>();
  const TXiElementDossier* Elements = TableCourante<TXiElementDossier>();
  const TXiDossier* Dossiers = TableCourante<TXiDossier>();
  if (!Punitions || !Elements || !Dossiers) return 0;
  TCardinalDynArray NumerosPunitions = Punitions->ListeNumeros();
  std::sort(NumerosPunitions.begin(), NumerosPunitions.end());
  // The full list is drawn up before the first deletion, so each choice rests on the tables as
  // loaded, and no table is changed while it is being examined.
  std::vector<std::pair<Cardinal, std::vector<Cardinal>>> ASupprimer;  // by punishment
  for (const Cardinal P : NumerosPunitions) {
    const TCardinalDynArray DeLaPunition = Elements->GetListeElementsDe(P, GE_Punition);
    if (DeLaPunition.size() <= 1) continue;
    std::vector<Cardinal> DeCellesCi;
    DossiersEnDouble(*Elements, DeLaPunition, DeCellesCi);
    if (!DeCellesCi.empty()) ASupprimer.emplace_back(P, std::move(DeCellesCi));
  }
  if (ASupprimer.empty()) return 0;
  TNetBase* NetBase = GetListeBases().GetNetBase(GetNumeroBaseCourante());
  if (!PreparerSuppressionsApresChargement(NetBase, NetBase ? NetBase->GetVersionOrigine() : TypeVersion{}, u"DOSSIER"))
    return 0;
  Integer Supprimes = 0;
  for (const auto& [Punition, DeLaPunition] : ASupprimer)
    for (const Cardinal D : DeLaPunition) {
      // An earlier deletion in this loop may already have removed the dossier.
      if (!Dossiers->ArticleExiste(D)) continue;
      // The identifier is read now because the journal needs it after the record is gone.
      const Cardinal Ident = Dossiers->IdentDeNumero(D);
      // One dossier a call, so a failure cancels that deletion alone: it is neither journalled nor
      // counted, and the loop goes on to the next.
      if (!AppelServiceVlt<IServiceDossier>([&](IServiceDossier& S) {
            return S.SupprimerTableau(TCardinalDynArray{D}, OOT_AnnulerSiErreur);
          }))
        continue;
      JournaliserSuppressionApresChargement(
          u"DOSSIER", Ident, Texte(SDossierEnDoubleDePunition, {static_cast<Integer>(Punitions->IdentDeNumero(Punition))}));
      ++Supprimes;
    }
  return Supprimes;
}

void InstallerSuppressionDossiersEnDoubleDesPunitions() {
  InstallerCorrectionDossiersAvant9_0_0_11([] { SupprimerDossiersEnDoubleDesPunitions(); });
  DefinirEtapeCorrection(ECC_MotifsAbsence,
                         [](const TypeVersion& V, TNetBase&, Cardinal) { CorrigerDossiersAvant9_0_0_11(V); });
}

}  // namespace qv
