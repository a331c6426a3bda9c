/*
 * Converts history lines, whose student, teacher and class may each live in a current table or in
 * a history table. A genre stored beside each reference names the table, and TableDuGenre turns
 * that genre into the table to search. Older layouts lack some or all genres, so Separer derives
 * them from the separation converters while translating the ident. The four reading methods choose
 * between ConvertirAvecGenres and ConvertirSansGenres, and one method writes the current layout.
 */
#include "school/stored/assessment/NetTableDor_Historique.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

namespace {

// The table the genre map gives that genre value; none without a school base.
template <class E>
const TXiClientServeur_* TableDuGenre(const TNetXiDor& T, E AGenre) {
  // Only a TBaseXiDor carries the genre map, hence the cast; the callers pass a null table on to
  // the ident lookup.
  auto* Base = dynamic_cast<TBaseXiDor*>(T.GetBaseXi());
  return Base ? Base->TableDuGenre(AGenre) : nullptr;
}

// Resolves an ident to a number in the genre's table. AGenre must already hold its final value,
// since the same ident can denote different records in two tables.
template <class E>
Cardinal ParGenre(const TNetXiDor& T, E AGenre, Cardinal AIdent, bool AObligatoire, TRef<IErreur>& AErreur) {
  return IdentVersNumero(TableDuGenre(T, AGenre), AIdent, AObligatoire, 0, false, AErreur, &T);
}

// The inverse of ParGenre, used when writing; it needs the same genre to find the same table.
template <class E>
Cardinal IdentParGenre(const TNetXiDor& T, E AGenre, Cardinal ANumero, bool AObligatoire, TRef<IErreur>& AErreur) {
  return NumeroVersIdent(TableDuGenre(T, AGenre), ANumero, AObligatoire, 0, false, AErreur, &T);
}

// An old ident through the separation converter of that name: the genre becomes the history one
// when the resource went to history; without converter the ident stays in the current table.
template <class E>
Cardinal Separer(const TNetXiDor& T, const char16_t* ANom, Cardinal AIdent, E AHistorique, E& AGenre, bool AObligatoire,
                 TRef<IErreur>& AErreur) {
  // Zero is the current genre, so a resource that did not go to history, or a base without the
  // converter, needs no further assignment.
  AGenre = static_cast<E>(0);
  Cardinal Ident = AIdent;
  if (const auto* C = ConvertisseurAvantDorvan<TConvertisseurRessourceHistorique>(T.GetConvertisseurs(), ANom)) {
    bool Historique = false;
    // The converter answers two things at once, the ident to use and whether it belongs to
    // history. For example, if old ident 40 comes back as 7 with Historique true, AGenre becomes
    // AHistorique and 7 is searched in the history table.
    Ident = C->TranslaterAvecHistorique(AIdent, Historique);
    if (Historique) AGenre = AHistorique;
  }
  // Last on purpose: the genre settled above selects the table.
  return ParGenre(T, AGenre, Ident, AObligatoire, AErreur);
}

// The layouts with genres: the plain fields copied, then the stored genres checked; the student
// through the converter when asked (the layout from 12 to 20).
template <class TNet>
void ConvertirAvecGenres(TNetXiDor& T, const TNet& N, TypeHistorique& X, TRef<IErreur>& E, bool ASeparerEleve) {
  // The general copy comes first so that the checked genres and resolved numbers below overwrite
  // whatever it left in those fields.
  CopierChampsNetEnXi(T, N, X, E);
  // Both genres are checked before ParGenre uses them for the teacher and the class below.
  X.GenreProfesseurHistorique = EnumerationStockee<TypeGenreProfesseurHistorique>(static_cast<Byte>(N.GenreProfesseurHistorique), E);
  X.GenreClasseHistorique = EnumerationStockee<TypeGenreClasseHistorique>(static_cast<Byte>(N.GenreClasseHistorique), E);
  if (ASeparerEleve) {
    // This call sets the genre as well as the number, so the stored record's genre is not
    // consulted for the student.
    X.NumeroEleve = Separer(T, CNomConvertisseurEleveHistorique, N.IdentEleve, EH_EleveHistorique, X.GenreEleveHistorique, true, E);
  } else {
    X.GenreEleveHistorique = EnumerationStockee<TypeGenreEleveHistorique>(static_cast<Byte>(N.GenreEleveHistorique), E);
    // The student is required (true), while the other references in this function are optional.
    X.NumeroEleve = ParGenre(T, X.GenreEleveHistorique, N.IdentEleve, true, E);
  }
  X.NumeroMatiere = T.IdentVersNumero<TXiMatiere>(N.IdentMatiere, false, E);
  X.NumeroMetaMatiere = T.IdentVersNumero<TXiMetaMatiere>(N.IdentMetaMatiere, false, E);
  X.NumeroProfesseur = ParGenre(T, X.GenreProfesseurHistorique, N.IdentProfesseur, false, E);
  X.NumeroEtablissement = T.IdentVersNumero<TXiEtablissement>(N.IdentEtablissement, false, E);
  X.NumeroClasse = ParGenre(T, X.GenreClasseHistorique, N.IdentClasse, false, E);
  X.NumeroNiveau = T.IdentVersNumero<TXiNiveau>(N.IdentNiveau, false, E);
}

// The layouts without genres (below 12).
template <class TNet>
void ConvertirSansGenres(TNetXiDor& T, const TNet& N, TypeHistorique& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  // The three separated references fill both the genre and the number; the student alone is
  // required.
  X.NumeroEleve = Separer(T, CNomConvertisseurEleveHistorique, N.IdentEleve, EH_EleveHistorique, X.GenreEleveHistorique, true, E);
  X.NumeroProfesseur = Separer(T, u"SeparationProfesseurHistoriqueVLT", N.IdentProfesseur, PH_ProfesseurHistorique,
                               X.GenreProfesseurHistorique, false, E);
  X.NumeroClasse = Separer(T, CNomConvertisseurClasseHistorique, N.IdentClasse, CH_ClasseHistorique, X.GenreClasseHistorique, false, E);
  X.NumeroMatiere = T.IdentVersNumero<TXiMatiere>(N.IdentMatiere, false, E);
  X.NumeroMetaMatiere = T.IdentVersNumero<TXiMetaMatiere>(N.IdentMetaMatiere, false, E);
  const TDictionnaireConvertisseurs* C = T.GetConvertisseurs();
  // The establishment's ident is translated before the lookup. Without a dictionary it becomes 0,
  // not the old ident, since that one would be searched in a table it may not belong to.
  const Cardinal Etablissement = C ? C->Translater(u"SuppressionEtablissementEleveAvantDorvan", N.IdentEtablissement) : 0;
  X.NumeroEtablissement = T.IdentVersNumero<TXiEtablissement>(Etablissement, false, E);
  X.NumeroNiveau = T.IdentVersNumero<TXiNiveau>(N.IdentNiveau, false, E);
}

}  // namespace

void TNetHistorique::ConvertirNetEnXi(const TypeNetHistorique& ANet, TypeHistorique& AXi, TRef<IErreur>& AErreur, Integer) {
  // False: this layout stores the student's genre, so no converter is needed.
  ConvertirAvecGenres(*this, ANet, AXi, AErreur, false);
}

// Writes each genre next to the ident found through it, so that reading back searches the same
// table. The requirements mirror the reading side: the student is mandatory, the rest optional.
void TNetHistorique::ConvertirXiEnNet(const TypeHistorique& AXi, TypeNetHistorique& ANet, TRef<IErreur>& AErreur, Cardinal,
                                      Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreEleveHistorique = AXi.GenreEleveHistorique;
  ANet.IdentEleve = IdentParGenre(*this, AXi.GenreEleveHistorique, AXi.NumeroEleve, true, AErreur);
  ANet.IdentMatiere = NumeroVersIdent<TXiMatiere>(AXi.NumeroMatiere, false, AErreur);
  ANet.IdentMetaMatiere = NumeroVersIdent<TXiMetaMatiere>(AXi.NumeroMetaMatiere, false, AErreur);
  ANet.GenreProfesseurHistorique = AXi.GenreProfesseurHistorique;
  ANet.IdentProfesseur = IdentParGenre(*this, AXi.GenreProfesseurHistorique, AXi.NumeroProfesseur, false, AErreur);
  ANet.IdentEtablissement = NumeroVersIdent<TXiEtablissement>(AXi.NumeroEtablissement, false, AErreur);
  ANet.GenreClasseHistorique = AXi.GenreClasseHistorique;
  ANet.IdentClasse = IdentParGenre(*this, AXi.GenreClasseHistorique, AXi.NumeroClasse, false, AErreur);
  ANet.IdentNiveau = NumeroVersIdent<TXiNiveau>(AXi.NumeroNiveau, false, AErreur);
}

void TNetHistoriqueVLTAvantDorvan::ConvertirNetEnXi(const TypeNetHistoriqueVLTAvantDorvan& ANet, TypeHistorique& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  // True: the teacher's and the class's genres are stored, but the student's is worked out by
  // Separer.
  ConvertirAvecGenres(*this, ANet, AXi, AErreur, true);
}

void TNetHistoriqueVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetHistoriqueVLTAvant12_0_0& ANet, TypeHistorique& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  ConvertirSansGenres(*this, ANet, AXi, AErreur);
}

void TNetHistoriqueVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetHistoriqueVLTAvant11_0_0& ANet, TypeHistorique& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  ConvertirSansGenres(*this, ANet, AXi, AErreur);
  const auto* Niveaux = TableDeBase<TXiNiveau>();
  // Compares table numbers, not idents, so it must follow the conversion that resolves the level.
  if (Niveaux && AXi.NumeroNiveau != 0 && AXi.NumeroNiveau == Niveaux->GetNiveauSansLibelle()) AXi.NumeroNiveau = 0;
}

QV_INSTANCIATEUR_NET_DOR(HISTORIQUE, &TInstanciateurHistorique::Instancier)

}  // namespace qv
