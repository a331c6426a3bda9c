#include "users/Type_AffCategorieAutorisations.h"

#include "core/base/ResourceString.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SLCA_Eleves, u"Élèves")
QV_RESOURCESTRING(SLCA_Professeurs, u"Professeurs")
QV_RESOURCESTRING(SLCA_Personnels, u"Personnels")
QV_RESOURCESTRING(SLCA_Services, u"Services")
QV_RESOURCESTRING(SLCA_CahierDeTexte, u"Cahier de textes")
QV_RESOURCESTRING(SLCA_Notes, u"Notes et Résultats")
QV_RESOURCESTRING(SLCA_Competences, u"Compétences")
QV_RESOURCESTRING(SLCA_Bulletins, u"Bulletins")
QV_RESOURCESTRING(SLCA_Orientations, u"Orientation")
QV_RESOURCESTRING(SLCA_ConseilDeClasse, u"Conseils de classe")
QV_RESOURCESTRING(SLCA_Absences, u"Absences")
QV_RESOURCESTRING(SLCA_Punitions, u"Punitions")
QV_RESOURCESTRING(SLCA_Sanctions, u"Sanctions")
QV_RESOURCESTRING(SLCA_Stage, u"Stages")
QV_RESOURCESTRING(SLCA_Internet, u"Internet")
QV_RESOURCESTRING(SLCA_Infirmerie, u"Infirmerie")
QV_RESOURCESTRING(SLCA_Courriers, u"Courriers")
QV_RESOURCESTRING(SLCA_VeltracNet, u"VELTRAC.net")
QV_RESOURCESTRING(SLCA_Dastrel, u"DASTREL")
QV_RESOURCESTRING(SLCA_Exports, u"Exports")
QV_RESOURCESTRING(SLCA_Eleves_Professeurs_Consult, u"Élèves et professeurs")
QV_RESOURCESTRING(SLCA_Autres_Acces, u"Autre accès")

// The list's label of each category, in the order of TypeCategoriesAutorisations.
const TResourceString* const LLibellesCategories[NombreCategoriesAutorisations] = {
    &SLCA_Eleves,     &SLCA_Professeurs, &SLCA_Personnels, &SLCA_Services, &SLCA_CahierDeTexte,
    &SLCA_Notes,      &SLCA_Competences, &SLCA_Competences, &SLCA_Bulletins, &SLCA_Orientations,
    &SLCA_ConseilDeClasse, &SLCA_Absences, &SLCA_Punitions, &SLCA_Sanctions, &SLCA_Stage,
    &SLCA_Internet,   &SLCA_Infirmerie,  &SLCA_Courriers, &SLCA_VeltracNet, &SLCA_Dastrel,
    &SLCA_Exports,    &SLCA_Eleves_Professeurs_Consult, &SLCA_Services, &SLCA_CahierDeTexte,
    &SLCA_Notes,      &SLCA_Bulletins,   &SLCA_Orientations, &SLCA_Absences, &SLCA_Punitions,
    &SLCA_Sanctions,  &SLCA_Stage,       &SLCA_Autres_Acces,
};

TypeListeCategoriesAutorisations ListeDe(TTableauOuvert<TypeCategoriesAutorisations> ACategories) {
  TypeListeCategoriesAutorisations L;
  L.AjouterTableau(ACategories);
  return L;
}

}  // namespace

String TListeCategorieAutorisation::GetLibelle(Integer ACategorie) {
  if (ACategorie < 0 || ACategorie >= NombreCategoriesAutorisations) return String();
  return Texte(*LLibellesCategories[ACategorie]);
}

TypeListeCategoriesAutorisations TListeCategorieEncadrement::GetListe() {
  return ListeDe({LCA_Eleves, LCA_Absences, LCA_Punitions, LCA_Sanctions, LCA_Courriers});
}

TypeListeCategoriesAutorisations TListeCategorieSurveillant::GetListe() {
  return ListeDe({LCA_Eleves, LCA_Absences, LCA_Punitions, LCA_Sanctions, LCA_Courriers});
}

TypeListeCategoriesAutorisations TListeCategorieConseiller::GetListe() {
  return ListeDe({LCA_Eleves, LCA_Notes, LCA_Competences, LCA_Bulletins, LCA_Orientations, LCA_ConseilDeClasse,
                  LCA_Stage});
}

TypeListeCategoriesAutorisations TListeCategorieInfirmerie::GetListe() { return ListeDe({LCA_Infirmerie}); }

TypeListeCategoriesAutorisations TListeCategorieConseilDeClasse::GetListe() { return ListeDe({LCA_ConseilDeClasse}); }

TypeListeCategoriesAutorisations TListeCategoriesGroupeModif::GetListe() {
  return ListeDe({LCA_Eleves, LCA_Professeurs, LCA_Personnels, LCA_Services, LCA_CahierDeTexte, LCA_Notes,
                  LCA_Competences, LCA_Bulletins, LCA_Orientations, LCA_ConseilDeClasse, LCA_Absences, LCA_Punitions,
                  LCA_Sanctions, LCA_Stage, LCA_Internet, LCA_Courriers, LCA_VeltracNet, LCA_Dastrel, LCA_Exports});
}

TypeListeCategoriesAutorisations TListeCategoriesGroupeConsult::GetListe() {
  return ListeDe({LCA_Eleves_Professeurs_Consult, LCA_Services_Consult, LCA_CahierDeTexte_Consult,
                  LCA_Notes_Resultats_Consult, LCA_Competences_Consult, LCA_Bulletins_Consult,
                  LCA_Orientations_Consult, LCA_Absences_Consult, LCA_Punitions_Consult, LCA_Sanctions_Consult,
                  LCA_Stage_Consult});
}

}  // namespace qv
