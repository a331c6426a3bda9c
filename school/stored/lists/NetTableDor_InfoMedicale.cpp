#include "school/stored/lists/NetTableDor_InfoMedicale.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"

namespace qv {

QV_RESOURCESTRING(SInfoMedicaleTetanos, u"Tétanos")
QV_RESOURCESTRING(SInfoMedicaleBCG, u"BCG")
QV_RESOURCESTRING(SInfoMedicaleHepatiteB, u"Hépatite B")
QV_RESOURCESTRING(SInfoMedicaleROR, u"ROR")
QV_RESOURCESTRING(SInfoMedicaleDTPolio, u"DTPolio")
QV_RESOURCESTRING(SInfoMedicaleArachide, u"Arachide")
QV_RESOURCESTRING(SInfoMedicaleOeuf, u"Oeuf")
QV_RESOURCESTRING(SInfoMedicaleLait, u"Lait")
QV_RESOURCESTRING(SInfoMedicaleSoja, u"Soja")
QV_RESOURCESTRING(SInfoMedicalePoisson, u"Poisson")
QV_RESOURCESTRING(SInfoMedicaleGluten, u"Gluten")
QV_RESOURCESTRING(SInfoMedicaleFruitsCoques, u"Fruits à coques")
QV_RESOURCESTRING(SInfoMedicaleCrustaces, u"Crustacés")
QV_RESOURCESTRING(SInfoMedicaleAcariens, u"Acariens")
QV_RESOURCESTRING(SInfoMedicaleGraminees, u"Graminées")
QV_RESOURCESTRING(SInfoMedicalePollens, u"Pollens")
QV_RESOURCESTRING(SInfoMedicaleAspirine, u"Aspirine")
QV_RESOURCESTRING(SInfoMedicaleChlore, u"Chlore")
QV_RESOURCESTRING(SInfoMedicalePeniciline, u"Pénicilline")
QV_RESOURCESTRING(SInfoMedicaleCortisone, u"Cortisone")
QV_RESOURCESTRING(SInfoMedicaleCasher, u"Casher")
QV_RESOURCESTRING(SInfoMedicaleHalal, u"Halâl")
QV_RESOURCESTRING(SInfoMedicaleVegetarien, u"Végétarien")

namespace {

// The built-in items, in the order of their creation (that of their origins).
struct TInfoMedicalePredefinie {
  TypeOrigineCreationInfoMedicale Origine;
  const TResourceString& Libelle;
  TypeGenreInfoMedicale TypeInfo;
  bool Alimentaire;
};
const TInfoMedicalePredefinie cInfosPredefinies[] = {
    {OCIFM_Pre_Vaccin_Tetanos, SInfoMedicaleTetanos, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_BCG, SInfoMedicaleBCG, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_HepatiteB, SInfoMedicaleHepatiteB, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_ROR, SInfoMedicaleROR, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_DTPolio, SInfoMedicaleDTPolio, IFM_Vaccination, false},
    {OCIFM_Pre_Allergene_Arachide, SInfoMedicaleArachide, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Oeuf, SInfoMedicaleOeuf, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Lait, SInfoMedicaleLait, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Soja, SInfoMedicaleSoja, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Poisson, SInfoMedicalePoisson, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Gluten, SInfoMedicaleGluten, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_FruitsCoques, SInfoMedicaleFruitsCoques, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Crustaces, SInfoMedicaleCrustaces, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Acariens, SInfoMedicaleAcariens, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Graminees, SInfoMedicaleGraminees, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Pollens, SInfoMedicalePollens, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Aspirine, SInfoMedicaleAspirine, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Chlore, SInfoMedicaleChlore, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Peniciline, SInfoMedicalePeniciline, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Cortisone, SInfoMedicaleCortisone, IFM_Allergie, false},
    {OCIFM_Pre_Restriction_Casher, SInfoMedicaleCasher, IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Halal, SInfoMedicaleHalal, IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Vegetarien, SInfoMedicaleVegetarien, IFM_Restriction, false}};

// Trimmed of blanks and control characters at both ends.
String SansBlancsAutour(const String& ATexte) {
  size_t Debut = 0, Fin = ATexte.size();
  while (Debut < Fin && ATexte[Debut] <= u' ') ++Debut;
  while (Fin > Debut && ATexte[Fin - 1] <= u' ') --Fin;
  return ATexte.substr(Debut, Fin - Debut);
}

void ConvertirInfoAncienne(Cardinal AIdent, const String& ALibelle, TypeGenreInfoMedicale ATypeInfo,
                           bool AAlimentaire, TypeInfoMedicale& X) {
  X.Ident = AIdent;
  X.Libelle = ALibelle;
  X.TypeInfo = ATypeInfo;
  X.Alimentaire = AAlimentaire;
  X.OrigineCreation = OrigineCreationInfoMedicaleDeLibelle(ALibelle, ATypeInfo);
}

}  // namespace

TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDeLibelle(const String& ALibelle,
                                                                     TypeGenreInfoMedicale ATypeInfo) {
  const String Libelle = SansBlancsAutour(ALibelle);
  for (const TInfoMedicalePredefinie& I : cInfosPredefinies)
    if (I.TypeInfo == ATypeInfo && TextesEgaux(Libelle, I.Libelle.FTexte, STX_SansCasse)) return I.Origine;
  return OCIFM_Utilisateur;
}

void TNetInfoMedicale::ConvertirNetEnXi(const TypeNetInfoMedicale& N, TypeInfoMedicale& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationInfoMedicale>(N.OrigineCreation, E);
  X.TypeInfo = EnumerationOctetBas<TypeGenreInfoMedicale>(N.TypeInfo, E);
}

void TNetInfoMedicale::ConvertirXiEnNet(const TypeInfoMedicale& X, TypeNetInfoMedicale& N, TRef<IErreur>& E, Cardinal,
                                        Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.OrigineCreation = static_cast<Cardinal>(X.OrigineCreation);
  N.TypeInfo = static_cast<Cardinal>(X.TypeInfo);
}

void TNetInfoMedicaleVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetInfoMedicaleVLTAvant12_0_0& N, TypeInfoMedicale& X,
                                                      TRef<IErreur>& E, Integer) {
  ConvertirInfoAncienne(N.Ident, TexteCourtBorne(N.Libelle), EnumerationStockee<TypeGenreInfoMedicale>(N.TypeInfo, E),
                        N.Alimentaire, X);
}

void TNetInfoMedicaleVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInfoMedicaleVLTAvant11_0_0& N, TypeInfoMedicale& X,
                                                      TRef<IErreur>& E, Integer) {
  ConvertirInfoAncienne(N.Ident, N.Libelle.TexteLu(), EnumerationStockee<TypeGenreInfoMedicale>(N.TypeInfo, E),
                        N.Alimentaire, X);
}

// The 23 built-in items, in their order: each is the item of its origin, else (not on a read-only
// base) the item of its kind and exactly its label, which takes the origin through the conversion
// services, else one created through them. A failure is journalled and leaves the row without
// article; the next load tries again. The table's rule keeps every built-in item from being
// modified or deleted.
void TGestionnaireArticlesInitiauxInfoMedicale::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiInfoMedicale* Table = BaseXiDor().Table<TXiInfoMedicale>();
  if (!Table) return;
  constexpr const char16_t* Lieu = u"TGestionnaireArticlesInitiauxInfoMedicale";
  for (const TInfoMedicalePredefinie& I : cInfosPredefinies) {
    if (Table->NumeroDOrigine(I.Origine) != 0 || ALectureSeule) continue;
    TypeInfoMedicale Modele;
    Table->InitialiserContenu(Modele);
    Modele.OrigineCreation = I.Origine;
    Modele.Libelle = Texte(I.Libelle);
    Modele.TypeInfo = I.TypeInfo;
    Modele.Alimentaire = I.Alimentaire;
    if (const Cardinal Existant = Table->NumeroDeCle(Table->FIndexTypeLibelle, Modele))
      CreerParServices(Lieu, [&](IServicesConversionNet& S, TBaseXi* B) {
        S.ModifierOrigineCreationInfoMedicale(B, Existant, I.Origine);
        return Existant;
      });
    else
      CreerParServices(Lieu, [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerInfoMedicale(B, Modele); });
  }
}

QV_INSTANCIATEUR_NET_DOR(INFOMEDICALE, &TInstanciateurInfoMedicale::Instancier)

}  // namespace qv
