// The students' remote service, IServiceEleve: its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article (QV_CONVERSIONS_IServiceEleve).
// Every array holds student numbers unless its name says otherwise.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Eleve.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/parameters/Type_EtatAttestation.h"
#include "school/tables/parameters/Type_NiveauASSR.h"
#include "school/tables/parameters/Type_RepasEleve.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceEleve(M) \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Valeur, TDateTime, ADateNaissance), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, CreerDansClasse, (Const, String, ANom), (Const, String, APrenom), \
    (Valeur, TDateTime, ADateNaissance), (Valeur, Cardinal, ANumeroClasse), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerDelegue, (Const, String, ANom), (Const, String, APrenom), (Valeur, TDateTime, ADateNaissance), \
    (Valeur, Cardinal, ANumeroClasse), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerSurModeleAvecCoordonnees, (Const, TypeEleve, AEleve), (Const, TypeCoordonnees, ACoordonnees), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, AGestionParEleve), \
    (Valeur, Boolean, ASupprimerResponsablesIsoles)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroEleve), (Const, TypeEleve, AEleve), \
    (Valeur, Boolean, ATenterDeRestaurer), (Valeur, Boolean, AGererSortieEtablissement)) \
  M(void, ModifierAppel, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, AAppel)) \
  M(TRef<IResultat>, ModifierAppelTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AAppel), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAPS, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeEtatAttestation, AAPS)) \
  M(TRef<IResultat>, ModifierAPSTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeEtatAttestation, AAPS), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierASSR1, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeEtatAttestation, AASSR1)) \
  M(TRef<IResultat>, ModifierASSR1Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeEtatAttestation, AASSR1), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierASSR2, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeEtatAttestation, AASSR2)) \
  M(TRef<IResultat>, ModifierASSR2Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeEtatAttestation, AASSR2), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAvisChefDEtablissement, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroAvisChefDEtablissement)) \
  M(TRef<IResultat>, ModifierAvisChefDEtablissementTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroAvisChefDEtablissement), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCivilite, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroCivilite)) \
  M(void, ModifierNomClasseScolaritePrecedente, (Valeur, Cardinal, ANumeroEleve), \
    (Const, String, ANomClasse)) \
  M(TRef<IResultat>, ModifierNomClasseScolaritePrecedenteTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Const, String, ANomClasse), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCodePostal, (Valeur, Cardinal, ANumeroEleve), (Const, String, ACodePostal)) \
  M(void, ModifierCoordonnees, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroCoordonnees), \
    (Valeur, Boolean, AAvecSuppression)) \
  M(void, ModifierDateAPS, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateAPS)) \
  M(TRef<IResultat>, ModifierDateAPSTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateAPS), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateASSR1, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateASSR1)) \
  M(TRef<IResultat>, ModifierDateASSR1Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateASSR1), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateASSR2, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateASSR2)) \
  M(TRef<IResultat>, ModifierDateASSR2Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateASSR2), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateNaissance, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateNaissance)) \
  M(void, ModifierDateAPER, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateAPER)) \
  M(TRef<IResultat>, ModifierDateAPERTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateAPER), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAPER, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeEtatAttestation, AAPER)) \
  M(TRef<IResultat>, ModifierAPERTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeEtatAttestation, AAPER), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDatePSC1, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADatePSC1)) \
  M(TRef<IResultat>, ModifierDatePSC1Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADatePSC1), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPSC1, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeEtatAttestation, APSC1)) \
  M(TRef<IResultat>, ModifierPSC1Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeEtatAttestation, APSC1), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDernierEtablissement, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroEtablissement)) \
  M(TRef<IResultat>, ModifierDernierEtablissementTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroEtablissement), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDossierMedical, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroDossierMedical)) \
  M(void, ModifierEleveGEP, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroEleveGEP)) \
  M(TRef<IResultat>, ModifierEleveGEPTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroEleveGEP), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSurModeleAvecCoordonnees, (Valeur, Cardinal, ANumeroEleve), (Const, TypeEleve, AEleve), \
    (Const, TypeCoordonnees, ACoordonnees), (Valeur, Boolean, ATenterDeRestaurer), \
    (Valeur, Boolean, AGererSortieEtablissement)) \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiants, (Valeur, Cardinal, ANumeroEleve), \
    (Const, TypeEleve, AEleve), (Const, TypeCoordonnees, ACoordonnees), \
    (Const, TypeAuthentifiant, AAuthentifiant), (Const, TypeAuthentifiant, AAuthentifiantCAS), \
    (Const, TypeAuthentifiant, AAuthentifiantENT), (Valeur, Boolean, AActualiserDateAuthentifiant), \
    (Valeur, Boolean, ATenterDeRestaurer), (Valeur, Boolean, AGererSortieEtablissement)) \
  M(void, ModifierEmailAutorise, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, AEmailAutorise)) \
  M(TRef<IResultat>, ModifierEmailAutoriseTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AEmailAutorise), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroEleve), (Const, String, AEmail), \
    (Valeur, Boolean, ACorrDefautEmailAutorise)) \
  M(void, ModifierEtablissementAnneePrecedente, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroEtablissement)) \
  M(TRef<IResultat>, ModifierEtablissementAnneePrecedenteTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroEtablissement), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierEvaluationA2LangueRegionale, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, AEvaluationA2LangueRegionale)) \
  M(TRef<IResultat>, ModifierEvaluationA2LangueRegionaleTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, AEvaluationA2LangueRegionale), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierExamenScolaire, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroExamenScolaire)) \
  M(TRef<IResultat>, ModifierExamenScolaireTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroExamenScolaire), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierOptionHistoireDesArts, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, AOptionHistoireDesArts)) \
  M(TRef<IResultat>, ModifierOptionHistoireDesArtsTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AOptionHistoireDesArts), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierEstDelegue, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, AEstDelegue)) \
  M(TRef<IResultat>, ModifierEstDelegueTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AEstDelegue), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierIdPrv, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, AIdPrv)) \
  M(void, ModifierIdentSconet, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, AIdentSconet)) \
  M(void, ModifierLogin, (Valeur, Cardinal, ANumeroEleve), (Const, String, ALogin)) \
  M(void, ModifierLoginENT, (Valeur, Cardinal, ANumeroEleve), (Const, String, ALoginENT)) \
  M(TRef<IResultat>, ModifierLoginENTTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierLoginCAS, (Valeur, Cardinal, ANumeroEleve), (Const, String, ALoginCAS)) \
  M(void, ModifierMEFScolariteActive, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMEF)) \
  M(TRef<IResultat>, ModifierMEFScolariteActiveTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroMEF), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMEFScolaritePrecedente, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMEF)) \
  M(TRef<IResultat>, ModifierMEFScolaritePrecedenteTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroMEF), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMotDePasse, (Valeur, Cardinal, ANumeroEleve), (Const, String, AMotDePasse), \
    (Valeur, Boolean, AMasquerLeMot)) \
  M(void, ModifierMotifDeSortie, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMotifDeSortie)) \
  M(TRef<IResultat>, ModifierMotifDeSortieTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroMotifDeSortie), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCompagnieAssurance, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroCompagnieAssurance)) \
  M(TRef<IResultat>, ModifierCompagnieAssuranceTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroCompagnieAssurance), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPoliceAssurance, (Valeur, Cardinal, ANumeroEleve), (Const, String, APoliceAssurance)) \
  M(void, ModifierNomDivisionGEP, (Valeur, Cardinal, ANumeroEleve), (Const, String, ANomDivisionGEP)) \
  M(TRef<IResultat>, ModifierNomDivisionGEPTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Const, String, ANomDivisionGEP), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPaysNationalite, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPaysNat)) \
  M(TRef<IResultat>, ModifierPaysNationaliteTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroPaysNat), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNiveauASSR, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeNiveauASSR, ANiveauASSR)) \
  M(TRef<IResultat>, ModifierNiveauASSRTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeNiveauASSR, ANiveauASSR), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroEleve), (Const, String, ANom)) \
  M(void, ModifierNumeroDansEtablissement, (Valeur, Cardinal, ANumeroEleve), \
    (Const, String, ANumeroDansEtablissement)) \
  M(void, ModifierNumeroDefautEtablissementBase, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroEtablissementBase)) \
  M(void, ModifierNumeroNational, (Valeur, Cardinal, ANumeroEleve), (Const, String, ANational)) \
  M(void, ModifierOptionLangueRegionaleA2, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, AOptionLangueRegionaleA2)) \
  M(TRef<IResultat>, ModifierOptionLangueRegionaleA2Tableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AOptionLangueRegionaleA2), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPays)) \
  M(TRef<IResultat>, ModifierPaysTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPaysNaissance, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPays)) \
  M(TRef<IResultat>, ModifierPaysNaissanceTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPrenom, (Valeur, Cardinal, ANumeroEleve), (Const, String, APrenom)) \
  M(void, ModifierPrenom2, (Valeur, Cardinal, ANumeroEleve), (Const, String, APrenom2)) \
  M(void, ModifierPrenom3, (Valeur, Cardinal, ANumeroEleve), (Const, String, APrenom3)) \
  M(void, ModifierProvenance, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroProvenance)) \
  M(TRef<IResultat>, ModifierProvenanceTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroProvenance), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRedoublant, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, ARedoublant)) \
  M(TRef<IResultat>, ModifierRedoublantTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, ARedoublant), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRegimeEleve, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroRegimeEleve), \
    (Valeur, Boolean, ASupprimerPrevisionnelAbsenceRepas)) \
  M(TRef<IResultat>, ModifierRegimeTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroRegimeEleve), (Valeur, Boolean, ASupprimerPrevisionnelAbsenceRepas), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRegimeHebdomadaire, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TypeRepasEleve, ARegimeQuotidien), (Valeur, Boolean, ASupprimerPrevisionnelAbsenceRepas)) \
  M(void, ModifierRegimeQuotidien, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TypeRepasEleve, ARegimeQuotidien), (Valeur, Cardinal, ANumeroJour), \
    (Valeur, Boolean, ASupprimerPrevisionnelAbsenceRepas)) \
  M(TRef<IResultat>, ModifierRegimeQuotidienTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeRepasEleve, ARegimeQuotidien), (Valeur, Cardinal, ANumeroJour), \
    (Valeur, Boolean, ASupprimerPrevisionnelAbsenceRepas), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRegimeSortie, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroRegimeSortie)) \
  M(TRef<IResultat>, ModifierRegimeSortieTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroRegimeSortie), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, ModifierRepasMidiTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AAjoutDeRepasMidi), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, ModifierRepasSoirTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AAjoutDeRepasSoir), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRencontresSepareesDesResponsables, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, ARencontresSeparees)) \
  M(TRef<IResultat>, ModifierRencontresSepareesDesResponsablesTableau, \
    (Const, TCardinalDynArray, ATableauEleves), (Valeur, Boolean, ARencontresSeparees), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSMSAutorise, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, ASMSAutorise)) \
  M(TRef<IResultat>, ModifierSMSAutoriseTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, ASMSAutorise), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSexe, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, ASexe)) \
  M(TRef<IResultat>, ModifierSexeTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, ASexe), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierStatutEleveScolariteActive, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroStatutEleve)) \
  M(TRef<IResultat>, ModifierStatutEleveScolariteActiveTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroStatutEleve), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierStatutEleveScolaritePrecedente, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroStatutEleve)) \
  M(TRef<IResultat>, ModifierStatutEleveScolaritePrecedenteTableau, \
    (Const, TCardinalDynArray, ATableauEleves), (Valeur, Cardinal, ANumeroStatutEleve), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierVilleNaissance, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroVille)) \
  M(TRef<IResultat>, ModifierVilleNaissanceTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierVille, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroVille)) \
  M(void, ModifierTelephonePortable, (Valeur, Cardinal, ANumeroEleve), (Const, String, ATelephonePortable)) \
  M(void, ReintegrerLesAnciensEleves, (Const, TCardinalDynArray, ATableauElevesHistoriques), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, RemplirTableauSansPhoto, (Out, TCardinalDynArray, ATableauEleves)) \
  M(void, ReserverIdPrvSiNonAttribue, (Valeur, Cardinal, ANumeroEleve), (Out, Cardinal, AIdPrvTrouve)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ASupprimerResponsablesIsoles), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, SupprimerTous, (Valeur, Boolean, AGestionParEleve), \
    (Valeur, Boolean, ASupprimerResponsablesIsoles), (Valeur, Boolean, ALaisserDelegues), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, SupprimerLoginCASTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, TtSurChangementAnneeScolaire, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, AConserverLesEleves), (Valeur, Boolean, ATransfererInfosScolariteEleves), \
    (Valeur, Boolean, AReinitialiserOptionsEleves), (Valeur, Boolean, AIgnorerElevesSortisDEtablissement), \
    (Valeur, Boolean, ASupprimerResponsablesIsoles), (Valeur, TDateTime, AAnciennePremiereDate), \
    (Valeur, TDateTime, AAncienneDerniereDate)) \
  M(TRef<IResultat>, TtTableauSurChangementAnneeScolaire, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AConserverLesEleves), (Valeur, Boolean, ATransfererInfosScolariteEleves), \
    (Valeur, Boolean, AReinitialiserOptionsEleves), (Valeur, Boolean, AIgnorerElevesSortisDEtablissement), \
    (Valeur, Boolean, ASupprimerResponsablesIsoles), (Valeur, TDateTime, AAnciennePremiereDate), \
    (Valeur, TDateTime, AAncienneDerniereDate), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, TtSurSortieEtablissement, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateSortie), \
    (Valeur, Boolean, ARepercuterAuxRessourcesDeLEleve)) \
  M(void, EnleverContraintesDelegue, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, ALaisserDelegueDansAnciensConseils)) \
  M(void, ChangerStatutDelegue, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, AEstDelegue), \
    (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ALaisserDelegueDansAnciensConseils)) \
  M(TRef<IResultat>, ChangerStatutDelegueTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AEstDelegue), (Valeur, Boolean, AGestionParEleve), \
    (Valeur, Boolean, ALaisserDelegueDansAnciensConseils), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant)) \
  M(void, ModifierAdhesionTransport, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, AAdhesionTransportEleve)) \
  M(TRef<IResultat>, ModifierAdhesionTransportTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AAdhesionTransportEleve), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, DetacherDeSesResponsables, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Boolean, ASupprimerResponsableSiSansEleve)) \
  M(void, DetacherDeSonResponsableLegal, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, AIndiceResponsable), (Valeur, Boolean, ASupprimerResponsableSiSansEleve)) \
  M(TRef<IResultat>, DetacherDeSonResponsableLegalTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Cardinal, AIndiceResponsable), (Valeur, Boolean, ASupprimerResponsableSiSansEleve), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAccepteCourrier, (Valeur, Cardinal, ANumeroEleve), (Valeur, Boolean, AAccepteCourrier)) \
  M(TRef<IResultat>, ModifierAccepteCourrierTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, Boolean, AAccepteCourrier), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateEntreeEtablissement, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TDateTime, ADateEntreeEtablissement)) \
  M(TRef<IResultat>, ModifierDateEntreeEtablissementTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateEntreeEtablissement), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateSortieEtablissement, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TDateTime, ADateSortieEtablissement), (Valeur, Boolean, ARepercuterAuxRessourcesDeLEleve)) \
  M(TRef<IResultat>, ModifierDateSortieEtablissementTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateSortieEtablissement), (Valeur, Boolean, ARepercuterAuxRessourcesDeLEleve), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateDebutScolariteActive, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TDateTime, ADateDebutScolarite)) \
  M(TRef<IResultat>, ModifierDateDebutScolariteActiveTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateDebutScolarite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateDebutScolaritePrecedente, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TDateTime, ADateDebutScolarite)) \
  M(TRef<IResultat>, ModifierDateDebutScolaritePrecedenteTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateDebutScolarite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateFinScolariteActive, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TDateTime, ADateFinScolarite)) \
  M(TRef<IResultat>, ModifierDateFinScolariteActiveTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateFinScolarite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateFinScolaritePrecedente, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, TDateTime, ADateFinScolarite)) \
  M(TRef<IResultat>, ModifierDateFinScolaritePrecedenteTableau, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADateFinScolarite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierIndicatifTelephonique, (Valeur, Cardinal, ANumeroEleve), (Const, String, AIndicatif)) \
  M(void, ModifierAdresse1, (Valeur, Cardinal, ANumeroEleve), (Const, String, AAdresse1)) \
  M(void, ModifierAdresse2, (Valeur, Cardinal, ANumeroEleve), (Const, String, AAdresse2)) \
  M(void, ModifierAdresse3, (Valeur, Cardinal, ANumeroEleve), (Const, String, AAdresse3)) \
  M(void, ModifierAdresse4, (Valeur, Cardinal, ANumeroEleve), (Const, String, AAdresse4))
QV_INTERFACE_SERVICE(IServiceEleve, "{66101DE7-68FE-43DE-9B9E-8861782EB307}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceEleve(D)                   \
  D(Numero, ANumeroEleve, TXiEleve)                       \
  D(Numero, ATableauEleves.Elements, TXiEleve)            \
  D(Numero, ANumeroCree, TXiEleve)                        \
  D(Enregistrement, AEleve, TXiEleve)                     \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)         \
  D(Enregistrement, AAuthentifiant, TXiAuthentifiant)     \
  D(Enregistrement, AAuthentifiantCAS, TXiAuthentifiant)  \
  D(Enregistrement, AAuthentifiantENT, TXiAuthentifiant)  \
  D(Numero, ANumeroClasse, TXiClasse)                     \
  D(Numero, ANumeroAvisChefDEtablissement, TXiAvisChefDEtablissement) \
  D(Numero, ANumeroCivilite, TXiCivilite)                 \
  D(Numero, ANumeroCoordonnees, TXiCoordonnees)           \
  D(Numero, ANumeroEtablissement, TXiEtablissement)       \
  D(Numero, ANumeroDossierMedical, TXiDossierMedical)     \
  D(Numero, ANumeroEleveGEP, TXiEleveGEP)                 \
  D(Numero, ANumeroExamenScolaire, TXiExamenScolaire)     \
  D(Numero, ANumeroMEF, TXiMEF)                           \
  D(Numero, ANumeroMotifDeSortie, TXiMotifDeSortie)       \
  D(Numero, ANumeroCompagnieAssurance, TXiCompagnieAssurance) \
  D(Numero, ANumeroPaysNat, TXiPays)                      \
  D(Numero, ANumeroPays, TXiPays)                         \
  D(Numero, ANumeroEtablissementBase, TXiEtablissementBase) \
  D(Numero, ANumeroProvenance, TXiProvenance)             \
  D(Numero, ANumeroRegimeEleve, TXiRegimeEleve)           \
  D(Numero, ANumeroRegimeSortie, TXiRegimeSortie)         \
  D(Numero, ANumeroStatutEleve, TXiStatutEleve)           \
  D(Numero, ANumeroVille, TXiVille)                       \
  D(Numero, ATableauElevesHistoriques.Elements, TXiEleveHistorique)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceEleve> GetServiceEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
