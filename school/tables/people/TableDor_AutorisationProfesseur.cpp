#include "school/tables/people/TableDor_AutorisationProfesseur.h"

#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

// A new profile's homework-book rights (documents up to 5000) and competence entries, alike in
// the teacher client and on the web.
void AutoriserCahierEtCompetences(TypeAutorisationModeEnseignant& A) {
  A.AutCahierDeTexte.SaisieCahierDeTexte = true;
  A.AutCahierDeTexte.JoindreDocument = true;
  A.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  TypeAutorisationCompetence& C = A.AutCompetence;
  for (Boolean* B : {&C.SaisirCompetences, &C.SaisirPilier1, &C.SaisirNiveauA2, &C.SaisirPilier3, &C.SaisirPilier4,
                     &C.SaisirPilier5, &C.SaisirPilier6, &C.SaisirPilier7, &C.SaisirPilierPerso, &C.SaisirEvaluations})
    *B = true;
}

}  // namespace

TypeModeIndexation TXiAutorisationProfesseur::FiltreIndexOrigine(const TypeAutorisationProfesseur& AArticle) const {
  return ModeIndexOrigineCreation(AArticle);
}

void TXiAutorisationProfesseur::InitialiserContenu(TypeAutorisationProfesseur& AEnregistrement) {
  TXiClientServeur<TypeAutorisationProfesseur>::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCAPr_Utilisateur;
  AEnregistrement.AutKrt.clear();
  AEnregistrement.DeconnexionAuto = true;
  AEnregistrement.DelaiDeconnexion = 1800;

  TypeAutorisationDastrel& D = AEnregistrement.AutDastrel;
  D.SaisieNotes = D.CreationSousService = D.AccesAssistantSaisie = D.AccesCorrecteurOrthographique = true;

  TypeAutorisationModeEnseignant& E = AEnregistrement.AutModeEnseignant;
  E.SaisieNotes = E.CreationSousService = E.AccesPhotoEleve = E.AccesAssistantSaisie = true;
  E.AccesCorrecteurOrthographique = E.AccesNotesEtDevoirs = E.ModifierFicheService = true;
  E.AutProfPrincipal.ModifPhotoEleve = true;
  AutoriserCahierEtCompetences(E);

  TypeAutorisationModeEnseignant& I = AEnregistrement.AutInternet;
  I.SaisieNotes = I.AccesAssistantSaisie = I.AccesNotesEtDevoirs = I.ModifierFicheService = true;
  AutoriserCahierEtCompetences(I);
}

bool TXiAutorisationProfesseur::EstModifiable(Cardinal ANumero) { return EstArticleUtilisateur(*this, ANumero); }

Cardinal TXiAutorisationProfesseur::ProfilDOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) const {
  return ArticleDOrigine(*this, FIndexOrigine, AOrigine);
}

}  // namespace qv
