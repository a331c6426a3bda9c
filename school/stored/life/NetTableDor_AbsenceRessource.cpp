/*
 * Converts resource absences between their stored records and TypeAbsenceRessource. A resource is
 * a genre and an ident, and the genre decides which table the ident is looked up in, so the two
 * are checked together. LireRessource does this for the layouts that store a genre;
 * LireAbsenceProfesseur serves the two older ones that hold teachers only, and supplies the genre
 * and a default motive.
 */
#include "school/stored/life/NetTableDor_AbsenceRessource.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistanteAbsence, u"Ressource inexistante")
QV_RESOURCESTRING(SMotifAutresInexistant, u"Motif d'absence \"Autres\" inexistant")

namespace {

// Last genre accepted, on reading and on writing. A genre added after Salle is refused until this
// bound follows it.
constexpr Byte cDernierGenreRessource = static_cast<Byte>(Salle);

// The resource of a stored genre byte and ident: beyond the rooms, the first genre, 0 and the
// record's error.
template <class TNet>
void LireRessource(TNetXiDor& ATable, const TNet& ANet, TypeAbsenceRessource& AXi, TRef<IErreur>& AErreur) {
  // The genre is tested as a raw byte, before any cast to the enumeration. A stored 7 is beyond
  // Salle (4): the lookup gives resource 0 and the error, and the genre becomes Professeur.
  const Byte Genre = static_cast<Byte>(ANet.GenreRessource);
  AXi.NumeroRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(
      ATable, Genre, 0, cDernierGenreRessource, ANet.IdentRessource, true, SRessourceInexistanteAbsence, AErreur);
  AXi.GenreRessource = Genre <= cDernierGenreRessource ? static_cast<TypeGenreRessource>(Genre) : Professeur;
}

// A teacher's absence of this product below 20: the motive optional, "Autres" when none.
template <class TNet>
void LireAbsenceProfesseur(TNetXiDor& ATable, const TNet& ANet, TypeAbsenceRessource& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  // Not required, so a missing motive comes back as 0 without an error and the fallback below can
  // still replace it.
  AXi.NumeroMotif = ATable.template IdentVersNumero<TXiMotifAbsenceRessource>(ANet.IdentMotif, false, AErreur, u"IdentMotif",
                                                                      ANet.Ident);
  // The motives' table may be absent from the base; the number then stays 0 and the next test
  // reports it.
  if (AXi.NumeroMotif == 0)
    if (const auto* Motifs = ATable.template TableDeBase<TXiMotifAbsenceRessource>())
      AXi.NumeroMotif = Motifs->ChercherMotifPreExistant(OCMAR_Pre_Autres);
  if (AXi.NumeroMotif == 0) ATable.AjouterErreurDeserialisation(AErreur, Texte(SMotifAutresInexistant));
  // The older record has no genre field: its resource is a teacher by definition, and required.
  AXi.GenreRessource = Professeur;
  AXi.NumeroRessource = ATable.template IdentVersNumero<TXiProfesseur>(ANet.IdentProfesseur, true, AErreur, u"IdentProfesseur",
                                                             ANet.Ident);
}

}  // namespace

void TNetAbsenceRessource::ConvertirNetEnXi(const TypeNetAbsenceRessource& N, TypeAbsenceRessource& X,
                                            TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireRessource(*this, N, X, AErreur);
}

void TNetAbsenceRessource::ConvertirXiEnNet(const TypeAbsenceRessource& X, TypeNetAbsenceRessource& N,
                                            TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.GenreRessource = X.GenreRessource;
  // Same range and message as on reading, with false for the direction: the resource's number
  // becomes the ident to store.
  N.IdentRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(
      *this, static_cast<Byte>(X.GenreRessource), 0, cDernierGenreRessource, X.NumeroRessource, false,
      SRessourceInexistanteAbsence, AErreur);
}

void TNetAbsenceKRTAvant1600::ConvertirNetEnXi(const TypeNetAbsenceKRTAvant1600& N, TypeAbsenceRessource& X,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireRessource(*this, N, X, AErreur);
}

void TNetVltAbsenceRessourceAvantDorvan::ConvertirNetEnXi(const TypeNetVltAbsenceRessourceAvantDorvan& N,
                                                          TypeAbsenceRessource& X, TRef<IErreur>& AErreur, Integer AFlag) {
  // Leaving first keeps X untouched, its ident included, and spares a deletion the errors of a
  // missing teacher or motive.
  if (AFlag == 2) return;  // a deletion converts nothing
  LireAbsenceProfesseur(*this, N, X, AErreur);
}

void TNetAbsenceProfesseurVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAbsenceProfesseurVLTAvant11_0_0& N,
                                                           TypeAbsenceRessource& X, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  LireAbsenceProfesseur(*this, N, X, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(ABSENCERESSOURCE, &TInstanciateurAbsenceRessource::Instancier)

}  // namespace qv
