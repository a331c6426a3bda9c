/*
 * Finds history lines by filling a blank key record and searching an index on all of its fields or
 * on the first few. The lists by class, teacher, student and parent each use their own index, and
 * their results keep its order. Where a year or the parent lines alone are wanted, the list found
 * goes through Filtrer, which reads each line again. The searches change nothing in the table.
 */
#include "school/tables/assessment/TableDor_Historique.h"

#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

void TXiHistorique::DeclarerReferences() {
  TXiHistorique_Base::DeclarerReferences();
  // The table refers to itself, and by the parent's ident, not by its article number. The base's
  // references are declared first and stay in force.
  DeclarerReferencementParIdent(u"IdentHistoriquePere", this, true);
}

Cardinal TXiHistorique::GetNumeroHistorique(Cardinal AAnnee, Cardinal ANiveau, TypeGenreEleveHistorique AGenreEleve,
                                            Cardinal AEleve, Cardinal AMetaMatiere, Cardinal AMatiere,
                                            TypeGenreProfesseurHistorique AGenreProfesseur, Cardinal AProfesseur,
                                            TypeGenreClasseHistorique AGenreClasse, Cardinal AClasse) const {
  // All ten fields set here take part in the search: a number left at 0 is looked up as 0, not
  // taken as "whatever the value".
  TypeHistorique LCle{};
  LCle.Annee = AAnnee;
  LCle.NumeroNiveau = ANiveau;
  LCle.GenreEleveHistorique = AGenreEleve;
  LCle.NumeroEleve = AEleve;
  LCle.NumeroMetaMatiere = AMetaMatiere;
  LCle.NumeroMatiere = AMatiere;
  LCle.GenreProfesseurHistorique = AGenreProfesseur;
  LCle.NumeroProfesseur = AProfesseur;
  LCle.GenreClasseHistorique = AGenreClasse;
  LCle.NumeroClasse = AClasse;
  return NumeroDeCle(FIndexCle, LCle);
}

TCardinalDynArray TXiHistorique::GetListeHistoriquesDeClasse(Cardinal ANumero, TypeGenreClasseHistorique AGenre) const {
  TypeHistorique LCle{};
  LCle.GenreClasseHistorique = AGenre;
  LCle.NumeroClasse = ANumero;
  // The 2 limits the comparison to the leading fields, genre and number; the fields left blank in
  // the key then play no part. The genre is needed because the same number may exist in both the
  // current and the history table.
  return ListeNumerosDeCle(FIndexClasse, LCle, 2);
}

TCardinalDynArray TXiHistorique::GetListeHistoriquesDeProfesseur(Cardinal ANumero,
                                                                 TypeGenreProfesseurHistorique AGenre) const {
  TypeHistorique LCle{};
  LCle.GenreProfesseurHistorique = AGenre;
  LCle.NumeroProfesseur = ANumero;
  return ListeNumerosDeCle(FIndexProfesseur, LCle, 2);
}

TCardinalDynArray TXiHistorique::Filtrer(const TCardinalDynArray& AListe, Integer AAnnee, bool AAvecFils) const {
  TCardinalDynArray R;
  for (const Cardinal N : AListe) {
    const TypeHistorique& H = Lire(N);
    // The year -1 is tested before the cast, which would turn it into a huge unsigned year that no
    // line has. For 2015 without children, a line of 2015 with EstPere false is dropped, and so is
    // a parent line of 2014.
    if ((AAnnee == -1 || H.Annee == static_cast<Cardinal>(AAnnee)) && (AAvecFils || H.EstPere)) R.push_back(N);
  }
  return R;
}

TCardinalDynArray TXiHistorique::GetListeHistoriquesDAnnee(Integer AAnnee, bool AAvecFils) const {
  if (AAnnee != -1) {
    TypeHistorique LCle{};
    LCle.Annee = static_cast<Cardinal>(AAnnee);
    // The year leads the key, so comparing one field is enough to get its lines. Filtrer's year
    // test then passes for each of them and only the parent test still matters.
    return Filtrer(ListeNumerosDeCle(FIndexCle, LCle, 1), AAnnee, AAvecFils);
  }
  TCardinalDynArray Tous;
  TypeParcoursXi LParcours;
  // With no year to search for, the whole key index is walked rather than the articles, so that
  // the lines come in the same order as for a single year.
  InitialiserParcoursIndex(FIndexCle, LParcours);
  while (Suivant(LParcours)) Tous.push_back(LParcours.FNumero);
  return Filtrer(Tous, AAnnee, AAvecFils);
}

TCardinalDynArray TXiHistorique::GetListeHistoriquesDeClasseFiltres(TypeGenreClasseHistorique AGenre, Cardinal ANumero,
                                                                    Integer AAnnee, bool AAvecFils) const {
  return Filtrer(GetListeHistoriquesDeClasse(ANumero, AGenre), AAnnee, AAvecFils);
}

TCardinalDynArray TXiHistorique::GetListeHistoriquesDEleve(TypeGenreEleveHistorique AGenre, Cardinal ANumero,
                                                           Integer AAnnee, bool AAvecFils) const {
  TypeHistorique LCle{};
  LCle.GenreEleveHistorique = AGenre;
  LCle.NumeroEleve = ANumero;
  return Filtrer(ListeNumerosDeCle(FIndexEleve, LCle, 2), AAnnee, AAvecFils);
}

TCardinalDynArray TXiHistorique::GetListeHistoriquesFils(Cardinal ANumero) const {
  TypeHistorique LCle{};
  // Children carry the parent's ident, so the line must be read first to turn its number into that
  // ident. EstPere is the second field compared, which leaves out lines that name this parent but
  // are parents themselves.
  LCle.IdentHistoriquePere = Lire(ANumero).Ident;
  LCle.EstPere = false;
  return ListeNumerosDeCle(FIndexPere, LCle, 2);
}

}  // namespace qv
