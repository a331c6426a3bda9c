#include "school/stored/lists/NetTableDor_ModaliteService.h"

#include "core/base/ResourceString.h"
#include "school/stored/teaching/OriginesParLibelle.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_ModaliteService.h"

namespace qv {

QV_RESOURCESTRING(SModaliteServiceMiTemps, u"MI-TMPS")
QV_RESOURCESTRING(SModaliteServiceTempsPlein, u"TMPS PLEIN")
QV_RESOURCESTRING(SModaliteServiceTempsPartage, u"TMPS PART")

TypeOrigineCreationModaliteService OrigineDeLibelleModaliteServiceKRT(StringView ALibelle, Byte APays) {
  return OrigineDeTexte(ALibelle,
                        {{u"MI-TMPS", OCMS_Pre_MiTemps},
                         {u"TMPS PART", OCMS_Pre_TempsPartage},
                         {APays == 1 ? u"TEMPO PIENO" : u"TMPS PLEIN", OCMS_Pre_TempsPlein}},
                        OCMS_Utilisateur);
}

void TNetModaliteServiceKRTAvant1600::ConvertirNetEnXi(const TypeNetModaliteServiceKRTAvant1600& ANet,
                                                       TypeModaliteService& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineDeLibelleModaliteServiceKRT(AXi.Libelle, GetPaysCourant());
}

// The half-time, full-time and shared-time modes, in that order: each the mode of its origin, else
// the one of its label, else (not on a read-only base) one created through the conversion
// services. One found by its label or created takes the row's origin, in memory only on a
// read-only base.
void TGestionnaireArticlesInitiauxModaliteService::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiModaliteService* Table = BaseXiDor().Table<TXiModaliteService>();
  if (!Table) return;
  const std::pair<TypeOrigineCreationModaliteService, String> Lignes[] = {
      {OCMS_Pre_MiTemps, Texte(SModaliteServiceMiTemps)},
      {OCMS_Pre_TempsPlein, Texte(SModaliteServiceTempsPlein)},
      {OCMS_Pre_TempsPartage, Texte(SModaliteServiceTempsPartage)}};
  for (const auto& Ligne : Lignes) {
    const auto Origine = Ligne.first;
    const String& Libelle = Ligne.second;
    TypeModaliteService Cle{};
    Cle.Libelle = Libelle;
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerModaliteService(B, Libelle); }, true,
        ALectureSeule, u"TGestionnaireArticlesInitiauxModaliteService");
    if (ALectureSeule) AdopterOrigineEnMemoire(*Table, Numero, Origine);
  }
}

QV_INSTANCIATEUR_NET_DOR(MODALITESERVICE, &TInstanciateurModaliteService::Instancier)

}  // namespace qv
