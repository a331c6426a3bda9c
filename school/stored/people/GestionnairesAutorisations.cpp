#include "school/stored/people/GestionnairesAutorisations.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/people/DroitsKrt.h"
#include "school/stored/people/NetTableDor_AutorisationPersonnel.h"

namespace qv {

namespace {

// The find-or-create step of one built-in profile: its number, 0 when there is none.
template <class TTable, class TOrigine, class TNouveau>
Cardinal TrouverOuCreer(TTable& ATable, TOrigine AOrigine, Cardinal AParOrigine, const String& ALibelle,
                        bool ALectureSeule, TNouveau ANouveau) {
  if (AParOrigine != 0) return AParOrigine;
  const Cardinal LParLibelle = ATable.NumeroDeChamp(ATable.FIndexLibelle, &TTable::TEnregistrement::Libelle, ALibelle);
  if (ALectureSeule) return 0;
  try {
    if (LParLibelle != 0) {
      typename TTable::TEnregistrement L;
      ATable.LireArticleExistant(LParLibelle, L);
      L.OrigineCreation = AOrigine;
      ATable.Modifier(LParLibelle, L);
      return LParLibelle;
    }
    return ATable.Creer(ANouveau());
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"GestionnairesAutorisations");
    return 0;
  }
}

void ActiverCompetences(TypeAutorisationCompetence& C) {
  for (Boolean* B : {&C.SaisirCompetences, &C.SaisirPilier1, &C.SaisirNiveauA2, &C.SaisirPilier3, &C.SaisirPilier4,
                     &C.SaisirPilier5, &C.SaisirPilier6, &C.SaisirPilier7, &C.SaisirPilierPerso, &C.SaisirEvaluations})
    *B = true;
}

// The rights both built-in profiles grant in one mode (AInternet: the web space).
TypeAutorisationModeEnseignant ModeProfil1(bool AInternet) {
  TypeAutorisationModeEnseignant M{};
  M.SaisieNotes = M.AccesHistorique = M.AccesAgenda = M.AccesMenu = M.AccesAssistantSaisie = true;
  M.AutAbsence.AutoriserSaisie = M.AutAbsence.SaisirAbsenceHorsDeSesCours = M.AutAbsence.SaisieExclusion = true;
  M.AutCahierDeTexte.SaisieCahierDeTexte = true;
  M.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  M.AutNet.AccesActualites = true;
  M.AccesNotesEtDevoirs = M.ModifierFicheService = M.ModifierFicheProf = true;
  ActiverCompetences(M.AutCompetence);
  if (AInternet) {
    M.AutoriserTelechargementClient = M.AccesExportICAL = true;
  } else {
    M.CreationSousService = M.MasquerAppreciation = M.AccesOrientation = M.AccesCorrecteurOrthographique = true;
    M.AutAbsence.AccederAbsencesSemaineEnCours = true;
    M.AutProfPrincipal.AccesModeConseilDeClasse = true;
  }
  return M;
}

}  // namespace

TypeAutorisationProfesseur ProfilProfesseurPredefini(TXiAutorisationProfesseur& ATable,
                                                      TypeOrigineCreationAutorisationProfesseur AOrigine) {
  TypeAutorisationProfesseur P;
  ATable.InitialiserContenu(P);
  P.OrigineCreation = AOrigine;
  P.Libelle = AOrigine == OCAPr_Pre_Profil2 ? u"Profil 2" : u"Profil 1";
  P.AutKrt = AutKrtParDefaut();
  P.DeconnexionAuto = true;
  P.DelaiDeconnexion = 1800;
  P.OngletsPublies = {};
  P.AutDastrel = {};
  TypeAutorisationDastrel& D = P.AutDastrel;
  D.SaisieNotes = D.CreationSousService = D.AccesHistorique = D.AccesAssistantSaisie = true;
  D.AccesCorrecteurOrthographique = true;
  P.AutModeEnseignant = ModeProfil1(false);
  P.AutInternet = ModeProfil1(true);
  if (AOrigine == OCAPr_Pre_Profil2) {
    D.AutProfPrincipal.SaisieAppGenerale = D.AutProfPrincipal.ImpressionBulletin = true;
    D.AutProfPrincipal.SaisieOrientation = true;
    TypeAutorisationModeEnseignant& E = P.AutModeEnseignant;
    E.MasquerAppreciation = false;
    E.AutCahierDeTexte.TailleMaxDocJoint = 0;
    E.AccesServiceAutreProfs = E.AccesPhotoEleve = true;
    E.AutAbsence.AccederToutesAbsences = E.AutAbsence.AccederStatistiqueParClasse = true;
    E.AutProfPrincipal.SaisieAppGenerale = E.AutProfPrincipal.ModifPhotoEleve = true;
    E.AutProfPrincipal.ImpressionBulletin = E.AutProfPrincipal.SaisieOrientation = true;
    P.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
  }
  return P;
}

template <>
void TGestionnaireArticlesInitiauxAutorisationPersonnel::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiAutorisationPersonnel& T = *FTable;
  const Cardinal LNumero =
      TrouverOuCreer(T, OCAPe_Pre_Profil1, T.ProfilPredefini(), CLibelleProfil1, ALectureSeule, [&] {
        TypeAutorisationPersonnel P;
        T.InitialiserContenu(P);
        P.OrigineCreation = OCAPe_Pre_Profil1;
        P.Libelle = CLibelleProfil1;
        return P;
      });
  if (LNumero != 0) T.ProtegerArticle(LNumero);
  T.SetNumeroProfilParDefaut(LNumero);
}

template <>
void TGestionnaireArticlesInitiauxAutorisationProfesseur::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiAutorisationProfesseur& T = *FTable;
  for (TypeOrigineCreationAutorisationProfesseur O : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
    const TypeAutorisationProfesseur LPredefini = ProfilProfesseurPredefini(T, O);
    TrouverOuCreer(T, O, T.ProfilDOrigine(O), LPredefini.Libelle, ALectureSeule, [&] { return LPredefini; });
  }
}

}  // namespace qv
