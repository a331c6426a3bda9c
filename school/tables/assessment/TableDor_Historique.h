// The history lines: one past result of a student each (year, subject, teacher, class, level,
// averages); the student, the teacher and the class are each in the current table or the history
// one, as the genre beside each says (through the base's genre map). A line names its parent line
// by its ident; one line per year, level, student, meta-subject, subject, teacher and class. The
// record, the table and its indexes and references come from TableDor_Historique.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Historique.schema.h"

namespace qv {

class TXiHistorique : public TXiHistorique_Base {
  QV_CLASSE(TXiHistorique)
 public:
  using TXiHistorique_Base::TXiHistorique_Base;

  // The parent line by its ident, 0 allowed: a line that others name cannot be deleted.
  void DeclarerReferences() override;

  // The line of that key, 0 when none.
  Cardinal GetNumeroHistorique(Cardinal AAnnee, Cardinal ANiveau, TypeGenreEleveHistorique AGenreEleve, Cardinal AEleve,
                               Cardinal AMetaMatiere, Cardinal AMatiere, TypeGenreProfesseurHistorique AGenreProfesseur,
                               Cardinal AProfesseur, TypeGenreClasseHistorique AGenreClasse, Cardinal AClasse) const;
  // The lines of the class (AGenre, ANumero), a class of the year or of a past year, by year.
  TCardinalDynArray GetListeHistoriquesDeClasse(Cardinal ANumero, TypeGenreClasseHistorique AGenre) const;
  // The lines of the teacher (AGenre, ANumero).
  TCardinalDynArray GetListeHistoriquesDeProfesseur(Cardinal ANumero, TypeGenreProfesseurHistorique AGenre) const;
  // The lines of the year AAnnee (every year for -1) in the order of the key: the parent lines
  // only, unless AAvecFils.
  TCardinalDynArray GetListeHistoriquesDAnnee(Integer AAnnee, bool AAvecFils) const;
  // The lines of the class, or of the student, of the year AAnnee (every year for -1): the parent
  // lines only, unless AAvecFils; in the order of the class's, or the student's, index.
  TCardinalDynArray GetListeHistoriquesDeClasseFiltres(TypeGenreClasseHistorique AGenre, Cardinal ANumero,
                                                       Integer AAnnee, bool AAvecFils) const;
  TCardinalDynArray GetListeHistoriquesDEleve(TypeGenreEleveHistorique AGenre, Cardinal ANumero, Integer AAnnee,
                                              bool AAvecFils) const;
  // The child lines of the line (those naming it as parent that are not parents), by ident; a
  // missing line raises EExceptionArticleInexistant.
  TCardinalDynArray GetListeHistoriquesFils(Cardinal ANumero) const;

 private:
  // The lines of AListe of the year AAnnee (every year for -1), the parent lines only unless
  // AAvecFils.
  TCardinalDynArray Filtrer(const TCardinalDynArray& AListe, Integer AAnnee, bool AAvecFils) const;
};

}  // namespace qv
