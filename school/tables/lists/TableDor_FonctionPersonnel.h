// The staff functions, each of a kind (direction, school life, administration, supervision,
// other). The five built-in ones (teacher, social worker, head, supervisor, CPE) are protected:
// neither changed nor deleted. The record, TXiFonctionPersonnel_Base and its indexes come from
// TableDor_FonctionPersonnel.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/OriginesPredefinies.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiFonctionPersonnel : public TXiAvecNumeroPropre<TXiFonctionPersonnel_Base> {
  QV_CLASSE(TXiFonctionPersonnel)
 public:
  TXiFonctionPersonnel();

  // The kind of the built-in function of each origin (the user's: FP_Autre).
  static TypeGenreFonctionPersonnel GenreDeOrigine(TypeOrigineCreationFonctionPersonnel AOrigine);

  void InitialiserContenu(TypeFonctionPersonnel& AEnregistrement) override;
  TypeModeIndexation ModeIndexationOrigine(const TypeFonctionPersonnel& AArticle) const override {
    return ModeIndexOrigine(AArticle.OrigineCreation, TypeOrigineCreationFonctionPersonnel::OCFP_Professeur,
                            TypeOrigineCreationFonctionPersonnel::OCFP_CPE);
  }
  bool EstModifiable(Cardinal ANumero) override { return !FNumerosProteges->Contains(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // Protects an existing article; the teacher's function is remembered as such. A rollback
  // takes both back; emptying the table forgets them.
  void ProtegerArticle(Cardinal ANumero);
  Cardinal NumeroFonctionProfesseur() const noexcept { return NumeroPropre(); }
  bool EstProtege(Cardinal ANumero) const { return FNumerosProteges->Contains(ANumero); }

  // 0 when none.
  Cardinal NumeroDeNom(const String& ANom) const;
  Cardinal NumeroDeOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) const;
  // FP_Aucune when the article does not exist.
  TypeGenreFonctionPersonnel GetGenreFonction(Cardinal ANumero) const;
  bool EstFonctionDeDirection(Cardinal ANumero) const { return GetGenreFonction(ANumero) == FP_Direction; }
  // Direction, school life, administration or other; not supervision, not a missing article.
  bool EstFonctionHorsEncadrement(Cardinal ANumero) const;

 private:
  // Owned by the table (freed with it); emptied with it.
  TEnsembleNumerosArticles* FNumerosProteges;
};

}  // namespace qv
