// The classes of the school year: name, level, principal teachers, calendar, notation periods,
// report layout, national-import division, establishment and display settings. One class is
// built in, the empty class: it can be neither changed nor deleted and is left out of the lists
// and counts. The record, TXiClasse_Base, its indexes and references come from
// TableDor_Classe.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Classe.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

// The colour of a new class, and of a missing one: a pale yellow (red 255, green 255, blue 153,
// stored blue-green-red).
inline constexpr Integer cCouleurClasseParDefaut = 10092543;

class TXiClasse : public TXiAvecNumeroPropre<TXiClasse_Base> {
  QV_CLASSE(TXiClasse)
 public:
  using TXiAvecNumeroPropre<TXiClasse_Base>::TXiAvecNumeroPropre;

  // Neither principal teacher may be the built-in empty teacher, as numbered when this runs
  // (once the base is loaded).
  void DeclarerValeursInterdites() override;
  // Indexes the empty class only (unique), leaves the others out.
  TypeModeIndexation FiltreIndexVide(const TypeClasse& AEnregistrement) const override;

  // The built-in empty class; 0 until the initial articles are completed and after Vider.
  Cardinal NumeroClasseVide() const noexcept { return NumeroPropre(); }
  void SetNumeroClasseVide(Cardinal ANumero) { SetNumeroPropre(ANumero); }
  // False for the empty class, true otherwise.
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroClasseVide(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroClasseVide(); }

  // Zeroed; the user's origin, visible, not extracted, the default notation kind, the
  // "Standard" report layout, the main establishment, diploma and competences published, pale
  // yellow. The constraints record is left at 0: whoever creates the class gives it.
  void InitialiserContenu(TypeClasse& AEnregistrement) override;

  // The class of exactly that name; 0 when none.
  Cardinal ChercherParNomExact(const String& ANom) const;
  // Without the flag ChercherParNomExact; with it, the first class at or after the name reduced
  // to 7-bit ASCII, when its name equals ANom ignoring case and accents.
  Cardinal ChercherParNom(StringView ANom, bool ASansCasseNiAccents) const;
  // The first class at or after ANom in name order (with the flag, the first extracted one); 0
  // when none. The class's name is not compared with ANom.
  Cardinal PremiereClasseAPartirDeNom(const String& ANom, bool AExtraiteSeulement) const;

  // The classes whose field equals the number, in index order.
  TCardinalDynArray NumerosClassesDeCalendrier(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDeDivisionGEP(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDExamenScolaire(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDeFiliere(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDeMaquetteReleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDeNiveau(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDeProfPrincipal(Cardinal ANumero) const;
  TCardinalDynArray NumerosClassesDeProfPrincipal2(Cardinal ANumero) const;

  // The visible classes, the visible and extracted ones, every class in name order, and the
  // classes of a level in name order; the empty class left out of the first three.
  TCardinalDynArray NumerosClassesVisibles() const;
  TCardinalDynArray NumerosClassesVisiblesExtraites() const;
  TCardinalDynArray NumerosClassesParNom() const;
  TCardinalDynArray NumerosClassesDeNiveauParNom(Cardinal ANumeroNiveau) const;
  // The classes less the empty one.
  Cardinal NombreClassesUtilisateur() const;

  // Fields of one class: 0 or false when it does not exist.
  bool EstVisible(Cardinal ANumero) const;
  bool EstExtraite(Cardinal ANumero) const;
  Cardinal NumeroNiveauDeClasse(Cardinal ANumero) const;
  Cardinal NumeroProfPrincipalDeClasse(Cardinal ANumero) const;
  Cardinal NumeroProfPrincipal2DeClasse(Cardinal ANumero) const;
  Cardinal NumeroEtablissementBaseDeClasse(Cardinal ANumero) const;
  // The establishment of the class's base establishment; 0 when either is missing.
  Cardinal NumeroEtablissementDeClasse(Cardinal ANumero) const;

  // The principal teachers that are set, the first one first; their number.
  TCardinalDynArray NumerosProfsPrincipauxDeClasse(Cardinal ANumero) const;
  Cardinal NombreProfsPrincipauxDeClasse(Cardinal ANumero) const;
  // Both exist and the teacher is a principal teacher of the class: either one (AGenre 0), the
  // first (1) or the second (2); false for any other AGenre.
  bool EstProfPrincipal(Cardinal AClasse, Cardinal AProf, Integer AGenre) const;
  // The class exists and its level is a built-in lower-secondary level (6e to 3e).
  bool EstClasseDeCollege(Cardinal ANumero) const;

  // The colour every class of a non-empty list shares (a missing class counting as the default
  // colour); else the default colour.
  Integer CouleurCommuneDeClasses(const TCardinalDynArray& ANumeros) const;
  // The first day of the class's last notation period: the day after the second term's end, the
  // day after the first half-year's end, the year's first day; 0 for the other kinds.
  TDateTime DateDebutDernierePeriode(const TypeClasse& AClasse) const;

 private:
  // The field of the class; zero or false when the class does not exist.
  template <class V>
  V ChampDeClasse(Cardinal ANumero, V TypeClasse::*AChamp) const {
    TypeClasse L;
    LireArticle(ANumero, L);
    return L.*AChamp;
  }
  // The list without the empty class.
  TCardinalDynArray SansClasseVide(TCardinalDynArray ANumeros) const;
};

}  // namespace qv
