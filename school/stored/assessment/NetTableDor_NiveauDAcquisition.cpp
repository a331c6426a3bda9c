/*
 * Supplies the built-in acquisition levels and converts the stored ones both ways.
 * NiveauDAcquisitionPredefini builds a level from a constant table indexed by origin, and the
 * manager hands that level to the conversion services when an origin has to be created. The
 * validations a level is active for need their own step in each conversion, after the copy by
 * name.
 */
#include "school/stored/assessment/NetTableDor_NiveauDAcquisition.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"

namespace qv {

QV_RESOURCESTRING(SNiveauExpert, u"Expert")
QV_RESOURCESTRING(SNiveauAcquis, u"Acquis")
QV_RESOURCESTRING(SNiveauPresqueAcquis, u"Presque acquis")
QV_RESOURCESTRING(SNiveauEnCoursAcquisition, u"En cours d'acquisition")
QV_RESOURCESTRING(SNiveauDebutAcquisition, u"Début d'acquisition")
QV_RESOURCESTRING(SNiveauNonAcquis, u"Non acquis")
QV_RESOURCESTRING(SNiveauAbsent, u"Absent")
QV_RESOURCESTRING(SNiveauNonEvalue, u"Non évalué")
QV_RESOURCESTRING(SAbreviationExpert, u"A+")
QV_RESOURCESTRING(SAbreviationAcquis, u"A")
QV_RESOURCESTRING(SAbreviationPresqueAcquis, u"B")
QV_RESOURCESTRING(SAbreviationEnCoursAcquisition, u"C")
QV_RESOURCESTRING(SAbreviationDebutAcquisition, u"D")
QV_RESOURCESTRING(SAbreviationNonAcquis, u"N")
QV_RESOURCESTRING(SAbreviationAbsent, u"Abs")
QV_RESOURCESTRING(SAbreviationNonEvalue, u"Ne")

TypeNiveauDAcquisition NiveauDAcquisitionPredefini(TypeOrigineCreationNiveauDAcquisition AOrigine) {
  // The rows keep the addresses of the resource strings, so Texte fetches the texts at each call
  // and they are not frozen when the static table is built.
  struct TLigne {
    const TResourceString* Libelle;
    const TResourceString* Abreviation;
    Integer Couleur;
    Byte ActifPour;  // bit 0 evaluations, 1 items, 2 competences
    bool Modifiable;
  };
  // Rows must follow the enumeration from OCNDA_Expert to OCNDA_NonEvalue, since the origin picks
  // its row by subtraction: OCNDA_Expert reads row 0, and a row inserted in the middle would shift
  // those after it.
  static const TLigne Lignes[] = {
      {&SNiveauExpert, &SAbreviationExpert, 0x008000, 1, true},
      {&SNiveauAcquis, &SAbreviationAcquis, 0x008000, 7, false},
      {&SNiveauPresqueAcquis, &SAbreviationPresqueAcquis, 0x008000, 1, true},
      {&SNiveauEnCoursAcquisition, &SAbreviationEnCoursAcquisition, 0x00FFFF, 1, true},
      {&SNiveauDebutAcquisition, &SAbreviationDebutAcquisition, 0x00FFFF, 1, true},
      {&SNiveauNonAcquis, &SAbreviationNonAcquis, 0x0000FF, 7, false},
      {&SNiveauAbsent, &SAbreviationAbsent, 0xFFFFFF, 7, false},
      {&SNiveauNonEvalue, &SAbreviationNonEvalue, 0xFFFFFF, 4, false},
  };
  TypeNiveauDAcquisition N{};
  // An origin outside the built-in ones returns an empty level, and the test also keeps the index
  // within the 8 rows.
  if (AOrigine < OCNDA_Expert || AOrigine > OCNDA_NonEvalue) return N;
  const TLigne& L = Lignes[AOrigine - OCNDA_Expert];
  N.OrigineCreation = AOrigine;
  N.Ordre = static_cast<Integer>(AOrigine);
  N.Libelle = Texte(*L.Libelle);
  N.Abreviation = Texte(*L.Abreviation);
  N.Couleur = L.Couleur;
  // An ActifPour of 7 has bits 0, 1 and 2 set and so includes all three validations; 4 includes
  // only competences, 1 only evaluations.
  for (Integer Bit = 0; Bit < 3; ++Bit)
    if ((L.ActifPour >> Bit) & 1) N.ActifPour.Inclure(static_cast<TypeGenreValidationCompetence>(Bit));
  N.Modifiable = L.Modifiable;
  return N;
}

// A bit outside the validations is an error of the record, the set read empty.
void TNetNiveauDAcquisition::ConvertirNetEnXi(const TypeNetNiveauDAcquisition& N, TypeNiveauDAcquisition& X,
                                              TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // Done after the copy so that the checked set is the value left in X.
  X.ActifPour = EnsembleStocke<TypeGenreValidationCompetence>(N.ActifPour, AErreur);
}

void TNetNiveauDAcquisition::ConvertirXiEnNet(const TypeNiveauDAcquisition& X, TypeNetNiveauDAcquisition& N,
                                              TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.ActifPour = OctetEnsemble(X.ActifPour);
}

// Each built-in origin's level found by its origin, else (unless read only) created through the
// conversion services; a refusal journalled, the level left missing.
void TGestionnaireArticlesInitiauxNiveauDAcquisition::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiNiveauDAcquisition* Table = BaseXiDor().Table<TXiNiveauDAcquisition>();
  if (!Table) return;
  for (Integer O = OCNDA_Expert; O <= OCNDA_NonEvalue; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationNiveauDAcquisition>(O);
    // The label search returns 0, for nothing found: a level that merely bears the label "Acquis"
    // is not taken for the built-in one, unlike the searches that also accept a matching label.
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->GetNumeroNiveauDOrigine(Origine); }, [] { return Cardinal(0); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerNiveauDAcquisition(B, NiveauDAcquisitionPredefini(Origine)); },
        false, ALectureSeule, u"TGestionnaireArticlesInitiauxNiveauDAcquisition");
  }
}

QV_INSTANCIATEUR_NET_DOR(NIVEAUDACQUISITION, &TInstanciateurNiveauDAcquisition::Instancier)

}  // namespace qv
