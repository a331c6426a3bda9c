/*
 * Fills in new classes and answers lookups, lists and questions about the classes of the year.
 * Lists come from an index, by key or by a full walk in name order, and several then pass through
 * SansClasseVide, which drops the built-in empty class. Single fields go through ChampDeClasse,
 * which gives zero for a missing class. Defaults, levels, teachers, establishments and period
 * dates are asked of the other tables and parameters the class refers to, so these must be filled
 * before the methods that use them run.
 */
#include "school/tables/teaching/TableDor_Classe.h"

#include "school/tables/parameters/ParametresDor_Grille.h"

#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/TableDor.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

void TXiClasse::DeclarerValeursInterdites() {
  TXiAvecNumeroPropre<TXiClasse_Base>::DeclarerValeursInterdites();
  // The number is read once and declared as a plain value, so the empty teacher must already have
  // its number here; a later change of that number would not reach the declarations.
  const Cardinal LVide = FProfesseurs->NumeroProfesseurVide();
  DeclarerValeurInterdite(u"NumeroProfPrincipal", LVide);
  DeclarerValeurInterdite(u"NumeroProfPrincipal2", LVide);
}

TypeModeIndexation TXiClasse::FiltreIndexVide(const TypeClasse& AEnregistrement) const {
  // The creation origin alone decides, and the unique mode means that two records of origin
  // OCCL_Vide cannot both stand in this index.
  return AEnregistrement.OrigineCreation == OCCL_Vide ? modeUnique : modeNonIndexe;
}

void TXiClasse::InitialiserContenu(TypeClasse& AEnregistrement) {
  // The inherited initialisation runs first so that it cannot overwrite the defaults set below.
  TXiAvecNumeroPropre<TXiClasse_Base>::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCCL_Utilisateur;
  AEnregistrement.Visible = true;
  AEnregistrement.GenreNotation = FNotation->GetNotationParDefaut();
  AEnregistrement.NumeroMaquetteReleve = FMaquettes->GetNumeroMaquetteStandard();
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->GetNumeroEtablissementPrincipal();
  AEnregistrement.PublierBrevet = true;
  AEnregistrement.PublierCompetence = true;
  AEnregistrement.Couleur = cCouleurClasseParDefaut;
}

Cardinal TXiClasse::ChercherParNomExact(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeClasse::Nom, ANom);
}

Cardinal TXiClasse::ChercherParNom(StringView ANom, bool ASansCasseNiAccents) const {
  if (!ASansCasseNiAccents) return ChercherParNomExact(String(ANom));
  return ChercherTexteSansCasseNiAccents(FIndexNom, &TypeClasse::Nom, ANom);
}

Cardinal TXiClasse::PremiereClasseAPartirDeNom(const String& ANom, bool AExtraiteSeulement) const {
  TypeClasse LCle{};
  LCle.Nom = ANom;
  TypeParcoursXi LParcours;
  // The key only positions the walk, which then goes on to the end of the index. With classes 3A
  // and 4B, asking for 3C gives 4B; with the flag, classes not extracted are stepped over.
  InitialiserParcoursSurCle(FIndexNom, LCle, 1, LParcours);
  while (Suivant(LParcours))
    if (!AExtraiteSeulement || ArticleParcours(LParcours)->FContenu.EstExtrait) return LParcours.FNumero;
  return 0;
}

// Champ is pasted into both the index name and the field name: Niveau gives FIndexNiveau and
// NumeroNiveau. A new line below therefore needs an index and a field that share the same ending.
#define QV_NUMEROS_CLASSES_DE_(Operation, Champ)                                   \
  TCardinalDynArray TXiClasse::Operation(Cardinal ANumero) const {                 \
    return ListeNumerosDeChamp(FIndex##Champ, &TypeClasse::Numero##Champ, ANumero); \
  }
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeCalendrier, Calendrier)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeDivisionGEP, DivisionGEP)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDExamenScolaire, ExamenScolaire)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeFiliere, Filiere)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeMaquetteReleve, MaquetteReleve)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeNiveau, Niveau)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeProfPrincipal, ProfPrincipal)
QV_NUMEROS_CLASSES_DE_(NumerosClassesDeProfPrincipal2, ProfPrincipal2)
#undef QV_NUMEROS_CLASSES_DE_

TCardinalDynArray TXiClasse::SansClasseVide(TCardinalDynArray ANumeros) const {
  const Cardinal LVide = NumeroClasseVide();
  // 0 means that no empty class is known yet, so there is nothing to remove. The order of the
  // remaining numbers is kept.
  if (LVide != 0) std::erase(ANumeros, LVide);
  return ANumeros;
}

TCardinalDynArray TXiClasse::NumerosClassesVisibles() const {
  // Matching on Visible alone takes the first field of a two-field index, so extracted and other
  // classes both come out.
  return SansClasseVide(ListeNumerosDeChamp(FIndexVisiblesExtraites, &TypeClasse::Visible, Boolean(true)));
}

TCardinalDynArray TXiClasse::NumerosClassesVisiblesExtraites() const {
  TypeClasse LCle{};
  LCle.Visible = true;
  LCle.EstExtrait = true;
  // The 2 makes both key fields count; with 1, visible classes that are not extracted would be
  // listed too.
  return SansClasseVide(ListeNumerosDeCle(FIndexVisiblesExtraites, LCle, 2));
}

TCardinalDynArray TXiClasse::NumerosClassesParNom() const {
  TCardinalDynArray LNumeros;
  TypeParcoursXi LParcours;
  InitialiserParcoursIndex(FIndexNom, LParcours);
  while (Suivant(LParcours)) LNumeros.push_back(LParcours.FNumero);
  return SansClasseVide(std::move(LNumeros));
}

TCardinalDynArray TXiClasse::NumerosClassesDeNiveauParNom(Cardinal ANumeroNiveau) const {
  TCardinalDynArray LNumeros;
  TypeParcoursXi LParcours;
  // Walking the name index and filtering by level gives the name order, which the level index used
  // by NumerosClassesDeNiveau does not promise. The price is a pass over the whole table.
  InitialiserParcoursIndex(FIndexNom, LParcours);
  while (Suivant(LParcours))
    if (ArticleParcours(LParcours)->FContenu.NumeroNiveau == ANumeroNiveau) LNumeros.push_back(LParcours.FNumero);
  return LNumeros;
}

Cardinal TXiClasse::NombreClassesUtilisateur() const {
  const Cardinal LNombre = NombreArticles();
  // With 31 articles, one of them the empty class, the result is 30. The test for a positive count
  // keeps an empty table at 0, where the unsigned subtraction would wrap to a huge number.
  return NumeroClasseVide() != 0 && LNombre > 0 ? LNombre - 1 : LNombre;
}

bool TXiClasse::EstVisible(Cardinal ANumero) const { return ChampDeClasse(ANumero, &TypeClasse::Visible); }
bool TXiClasse::EstExtraite(Cardinal ANumero) const { return ChampDeClasse(ANumero, &TypeClasse::EstExtrait); }
Cardinal TXiClasse::NumeroNiveauDeClasse(Cardinal ANumero) const {
  return ChampDeClasse(ANumero, &TypeClasse::NumeroNiveau);
}
Cardinal TXiClasse::NumeroProfPrincipalDeClasse(Cardinal ANumero) const {
  return ChampDeClasse(ANumero, &TypeClasse::NumeroProfPrincipal);
}
Cardinal TXiClasse::NumeroProfPrincipal2DeClasse(Cardinal ANumero) const {
  return ChampDeClasse(ANumero, &TypeClasse::NumeroProfPrincipal2);
}
Cardinal TXiClasse::NumeroEtablissementBaseDeClasse(Cardinal ANumero) const {
  return ChampDeClasse(ANumero, &TypeClasse::NumeroEtablissementBase);
}

Cardinal TXiClasse::NumeroEtablissementDeClasse(Cardinal ANumero) const {
  TypeEtablissementBase LEtablissement;
  // Neither read is tested: a missing class gives base establishment 0, and a failed read leaves
  // the blank record whose establishment number is 0.
  FEtablissementsBase->LireArticle(NumeroEtablissementBaseDeClasse(ANumero), LEtablissement);
  return LEtablissement.NumeroEtablissement;
}

TCardinalDynArray TXiClasse::NumerosProfsPrincipauxDeClasse(Cardinal ANumero) const {
  TypeClasse L;
  LireArticle(ANumero, L);
  TCardinalDynArray LProfs;
  // Fields 12 and 0 give the list 12. The same teacher in both fields would be listed twice, and
  // counted twice by NombreProfsPrincipauxDeClasse, as duplicates are not removed.
  for (Cardinal P : {L.NumeroProfPrincipal, L.NumeroProfPrincipal2})
    if (P != 0) LProfs.push_back(P);
  return LProfs;
}

Cardinal TXiClasse::NombreProfsPrincipauxDeClasse(Cardinal ANumero) const {
  return static_cast<Cardinal>(NumerosProfsPrincipauxDeClasse(ANumero).size());
}

bool TXiClasse::EstProfPrincipal(Cardinal AClasse, Cardinal AProf, Integer AGenre) const {
  TypeClasse L;
  // The teacher's existence matters as much as the class's: without that test, AProf 0 would match
  // a class whose principal teacher is not set.
  if (!LireArticle(AClasse, L) || !FProfesseurs->ArticleExiste(AProf)) return false;
  switch (AGenre) {
    case 0: return L.NumeroProfPrincipal == AProf || L.NumeroProfPrincipal2 == AProf;
    case 1: return L.NumeroProfPrincipal == AProf;
    case 2: return L.NumeroProfPrincipal2 == AProf;
    default: return false;
  }
}

bool TXiClasse::EstClasseDeCollege(Cardinal ANumero) const {
  TypeClasse L;
  return LireArticle(ANumero, L) && FNiveaux->EstNiveauCollege(L.NumeroNiveau);
}

Integer TXiClasse::CouleurCommuneDeClasses(const TCardinalDynArray& ANumeros) const {
  const auto LCouleur = [this](Cardinal ANumero) {
    TypeClasse L;
    return LireArticle(ANumero, L) ? L.Couleur : cCouleurClasseParDefaut;
  };
  // This must come before front(), which is undefined on an empty list.
  if (ANumeros.empty()) return cCouleurClasseParDefaut;
  const Integer LPremiere = LCouleur(ANumeros.front());
  // One differing class is enough to end on the default colour. A result equal to the default
  // therefore does not tell a shared default colour from a mixed or empty list.
  for (Cardinal N : ANumeros)
    if (LCouleur(N) != LPremiere) return cCouleurClasseParDefaut;
  return LPremiere;
}

TDateTime TXiClasse::DateDebutDernierePeriode(const TypeClasse& AClasse) const {
  switch (AClasse.GenreNotation) {
    // Dates count in days, so adding 1 gives the day after: if the second term ends on 10 March,
    // the last period starts on 11 March.
    case Trimestrielle: return FAnnee->GetDateFinPeriodeNotationOfficielle(SecondTrimestre) + 1;
    case Semestrielle: return FAnnee->GetDateFinPeriodeNotationOfficielle(PremierSemestre) + 1;
    case Annuelle: return FAnnee->GetPremiereDate();
    default: return 0;
  }
}

}  // namespace qv
