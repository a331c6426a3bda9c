// The classes of the school year: name, level, principal teachers, calendar, notation periods,
// report layout, national-import division, establishment and display settings. One class is
// built in, the empty class: it can be neither changed nor deleted and is left out of the lists
// and counts.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/core/Type_GenreNotation.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TParametresNotation;
class TXiCalendrier;
class TXiContraintesClasse;
class TXiDivisionGEP;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiFiliere;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiProfesseur;

QV_ENUMERATION(TypeOrigineCreationClasse, OCCL_Utilisateur, OCCL_Vide)
// The steps of the orientation input, and what of it is published.
QV_ENUMERATION(TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille,
               DSO_Debut2iemeDemandeFamille, DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision)
QV_ENUMERATION(TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Avis, PSO_Decision)
using TypeDatesSaisieOrientations = TTableauIndexe<TypeDateSaisieOrientation, TDateTime>;
using TypePublierSaisieOrientations = TTableauIndexe<TypePublierSaisieOrientation, Boolean>;

// The colour of a new class, and of a missing one: a pale yellow (red 255, green 255, blue 153,
// stored blue-green-red).
inline constexpr Integer cCouleurClasseParDefaut = 10092543;

#define QV_CHAMPS_TypeClasse(C)                                      \
  C(Cardinal, Ident)                                                 \
  C(TypeOrigineCreationClasse, OrigineCreation)                      \
  C(String, Nom)                                                     \
  C(Cardinal, NumeroCalendrier)                                      \
  C(TypeGenreNotation, GenreNotation)                                \
  C(Cardinal, NumeroNiveau)                                          \
  C(Cardinal, NumeroProfPrincipal)                                   \
  C(Cardinal, NumeroProfPrincipal2)                                  \
  C(Boolean, BulletinPersonnalise)                                   \
  C(Boolean, RelevePersonnalise)                                     \
  C(Cardinal, NumeroExamenScolaire)                                  \
  C(Cardinal, NumeroFiliere)                                         \
  C(String, Infos)                                                   \
  C(Cardinal, Effectif)                                              \
  C(Cardinal, NumeroDivisionGEP)                                     \
  C(String, NomDivisionGEP)                                          \
  C(Cardinal, NumeroEtablissementBase)                               \
  C(Cardinal, NumeroContraintes)                                     \
  C(Integer, Couleur)                                                \
  C(TypeDatesSaisieOrientations, DatesSaisieOrientations)            \
  C(TypePublierSaisieOrientations, PublierSaisieOrientations)        \
  C(Boolean, PublierBrevet)                                          \
  C(TDateTime, DatePublierBrevet)                                    \
  C(Boolean, PublierCompetence)                                      \
  C(TDateTime, DatePublierCompetence)                                \
  C(Cardinal, NumeroMaquetteReleve)                                  \
  C(String, SuffixePourGroupe)                                       \
  C(Boolean, EstExtrait)                                             \
  C(Boolean, EstExtraitPostBac)                                      \
  C(Boolean, Visible)
QV_ENREGISTREMENT(TypeClasse)

class TXiClasse_Base : public TXiClientServeur<TypeClasse> {
  QV_CLASSE(TXiClasse_Base)
 public:
  TXiClasse_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TParametresNotation* ANotation,
                 TXiCalendrier* ACalendriers, TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                 TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens, TXiFiliere* AFilieres,
                 TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);

  // The constraints record, the base's establishment and the report layout are required; the
  // others may be 0.
  void DeclarerReferences() override;
  // Neither principal teacher may be the built-in empty teacher, as numbered when this runs
  // (once the base is loaded).
  void DeclarerValeursInterdites() override;

  // Indexes the empty class only (unique), leaves the others out.
  virtual TypeModeIndexation FiltreIndexVide(const TypeClasse& AEnregistrement) const = 0;

  // 1: unique (Nom); 2: (!Visible, !EstExtrait, Nom); 6: the empty class (FiltreIndexVide);
  // the others on one field.
  TIndexComparaison<TypeClasse>* FIndexNom;
  TIndexComparaison<TypeClasse>* FIndexVisiblesExtraites;
  TIndexComparaison<TypeClasse>* FIndexProfPrincipal;
  TIndexComparaison<TypeClasse>* FIndexProfPrincipal2;
  TIndexComparaison<TypeClasse>* FIndexDivisionGEP;
  TIndexComparaison<TypeClasse>* FIndexVide;
  TIndexComparaison<TypeClasse>* FIndexCalendrier;
  TIndexComparaison<TypeClasse>* FIndexContraintes;
  TIndexComparaison<TypeClasse>* FIndexEtablissementBase;
  TIndexComparaison<TypeClasse>* FIndexExamenScolaire;
  TIndexComparaison<TypeClasse>* FIndexFiliere;
  TIndexComparaison<TypeClasse>* FIndexMaquetteReleve;
  TIndexComparaison<TypeClasse>* FIndexNiveau;

 protected:
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TParametresNotation* FNotation;
  TXiCalendrier* FCalendriers;
  TXiContraintesClasse* FContraintes;
  TXiDivisionGEP* FDivisionsGEP;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamens;
  TXiFiliere* FFilieres;
  TXiMaquetteReleve* FMaquettes;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
};

class TXiClasse : public TXiAvecNumeroPropre<TXiClasse_Base> {
  QV_CLASSE(TXiClasse)
 public:
  using TXiAvecNumeroPropre<TXiClasse_Base>::TXiAvecNumeroPropre;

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
