#include "school/stored/teaching/NetTableDor_MetaMatiere.h"

#include <type_traits>

#include "core/base/Collation.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

TypeOrigineCreationMetaMatiere OrigineMetaMatiereAncienne(StringView ALibelle, bool ASupprimable) {
  if (!ASupprimable) return OCMM_Utilisateur;
  for (const TMetaMatierePredefinie& P : cMetaMatieresPredefinies)
    if (TextesEgaux(ALibelle, P.Libelle, STX_SansCasse)) return P.Origine;
  return OCMM_Utilisateur;
}

namespace {

// This product's layouts before 12: the labels, the colour, the teacher edition's order and
// display; the origin from the label.
template <class TNet>
void ConvertirMetaMatiereVlt(const TNetXiDor& ATable, const TNet& ANet, TypeMetaMatiere& AXi, TRef<IErreur>& AErreur,
                             Integer) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  if constexpr (std::is_same_v<TNet, TypeNetMetaMatiereDastrelVLTAvant11_0_0>) {
    AXi.Ordre = ANet.Ordre;
    AXi.EstAffichee = ANet.EstAffichee;
  }
  AXi.OrigineCreation = OrigineMetaMatiereAncienne(AXi.Libelle, ANet.Supprimable);
}

}  // namespace

QV_CONVERSIONS_MetaMatiere

void TNetMetaMatiereVltAvant2000::ConvertirNetEnXi(const TypeNetMetaMatiereVltAvant2000& ANet, TypeMetaMatiere& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetMetaMatiereKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetMetaMatiereKRTAvant20_0_0& ANet, TypeMetaMatiere& AXi,
                                                     TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

// The 29 built-in meta-subjects, in order: each is the meta-subject of its origin, else the one
// of exactly its label, else (not on a read-only base) one created through the conversion
// services in the pillar of its code (none when no pillar has it). One found by its label or
// created takes the row's origin, in memory too on a read-only base. A failure is journalled and
// the row skipped.
void TGestionnaireArticlesInitiauxMetaMatiere::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiMetaMatiere* Table = BaseXiDor().Table<TXiMetaMatiere>();
  if (!Table) return;
  const TXiPilierDeCompetence* Piliers = BaseXiDor().Table<TXiPilierDeCompetence>();
  for (const TMetaMatierePredefinie& P : cMetaMatieresPredefinies) {
    const Cardinal Numero = TrouverOuCreer(
        *Table, P.Origine, [&] { return Table->ChercherParOrigineCreation(P.Origine); },
        [&] { return Table->ChercherParLibelle(P.Libelle, false); },
        [&](IServicesConversionNet& S, TBaseXi* B) {
          const Cardinal Pilier = Piliers ? Piliers->ChercherParCode(P.CodePilier, false) : 0;
          return S.CreerMetaMatiere(B, P.Libelle, P.LibelleLong, Pilier);
        },
        true, ALectureSeule, u"TGestionnaireArticlesInitiauxMetaMatiere");
    if (ALectureSeule && Numero != 0 && Table->Lire(Numero).OrigineCreation != P.Origine) {
      TypeMetaMatiere Adoptee = Table->Lire(Numero);
      Adoptee.OrigineCreation = P.Origine;
      Table->ModifierArticleSansControle(Numero, Adoptee);
    }
  }
}

QV_INSTANCIATEUR_NET_DOR(METAMATIERE, &TInstanciateurMetaMatiere::Instancier)

}  // namespace qv
