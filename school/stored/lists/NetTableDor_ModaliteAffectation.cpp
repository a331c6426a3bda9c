#include "school/stored/lists/NetTableDor_ModaliteAffectation.h"

#include "core/base/ResourceString.h"
#include "school/stored/teaching/OriginesParLibelle.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"

namespace qv {

QV_RESOURCESTRING(SModaliteAffectationPosteDefinitif, u"POSTE DEF")
QV_RESOURCESTRING(SModaliteAffectationRemplacement, u"REMPLACEME")

TypeOrigineCreationModaliteAffectation OrigineDeLibelleModaliteAffectationKRT(StringView ALibelle, Byte APays) {
  return OrigineDeTexte(ALibelle,
                        {{APays == 1 ? u"POST. DEF." : u"POSTE DEF", OCMA_Pre_PosteDefinitif},
                         {u"REMPLACEME", OCMA_Pre_Remplacement}},
                        OCMA_Utilisateur);
}

void TNetModaliteAffectationKRTAvant1600::ConvertirNetEnXi(const TypeNetModaliteAffectationKRTAvant1600& ANet,
                                                           TypeModaliteAffectation& AXi, TRef<IErreur>& AErreur,
                                                           Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineDeLibelleModaliteAffectationKRT(AXi.Libelle, GetPaysCourant());
}

// The permanent post and replacement modes: each the mode of its origin, else the one of its
// label, else (not on a read-only base) one created through the conversion services. One found by
// its label or created takes the row's origin, in memory only on a read-only base.
void TGestionnaireArticlesInitiauxModaliteAffectation::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiModaliteAffectation* Table = BaseXiDor().Table<TXiModaliteAffectation>();
  if (!Table) return;
  const std::pair<TypeOrigineCreationModaliteAffectation, String> Lignes[] = {
      {OCMA_Pre_PosteDefinitif, Texte(SModaliteAffectationPosteDefinitif)},
      {OCMA_Pre_Remplacement, Texte(SModaliteAffectationRemplacement)}};
  for (const auto& Ligne : Lignes) {
    const auto Origine = Ligne.first;
    const String& Libelle = Ligne.second;
    TypeModaliteAffectation Cle{};
    Cle.Libelle = Libelle;
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerModaliteAffectation(B, Libelle); }, true,
        ALectureSeule, u"TGestionnaireArticlesInitiauxModaliteAffectation");
    if (ALectureSeule) AdopterOrigineEnMemoire(*Table, Numero, Origine);
  }
}

QV_INSTANCIATEUR_NET_DOR(MODALITEAFFECTATION, &TInstanciateurModaliteAffectation::Instancier)

}  // namespace qv
