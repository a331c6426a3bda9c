#!/usr/bin/env python3
"""Lays the tree out by layer: one folder per library, named for what it holds.

    python3 scripts/remanier-arbre.py [--essai] [--sous-systemes] [--services] [--scinder] [--placer Nom=dossier ...]

Run from anywhere inside the checkout; it works on the checkout that holds it. It can be run
again on a tree that has gained files since its last run: what is already in place stays, what
is still in an old folder moves by the same rules. A file that no rule names stays where it is
when its folder is one of the folders its split keeps (net/, app/, a subsystem's folder); it
stops, naming the files, when a file of a folder that no longer exists after its split matches
no rule: decide its place and run it again with --placer <Nom>=<dossier> (Nom: the file's name
without its extension; dossier: the new folder), or add it to the tables below.

What it does, in order:
  1. moves the files (git mv) by the rules below: whole folders, the units named in the tables
     (a unit is every file of a folder with the same name before its first dot: .h, .cpp, .inc,
     .schema), the tests by the places of what they include;
  2. rewrites every path that names a moved file (includes, comments, CMake files, documents);
  3. gives each new folder its CMake file (scripts/remaniement/dossier.cmake) and renames the
     libraries in the CMake files; the layer list, tests/CMakeLists.txt, cmake/Quorvale.cmake and
     the top CMakeLists.txt's list of folders are the tree's own files now, kept as they are (a
     template in scripts/remaniement/ replaces one only while it is kept there);
  4. lists every header included from another folder in scripts/publics.txt (those already
     listed stay listed), and rewrites the README's layout list.
--essai prints the moves without doing them.
--sous-systemes also splits the school's tables, stored layouts and services by subsystem (the
units named in SOUS_SYSTEMES leave the folder of the subsystem that holds the rest, the others
stay); a test, and a shared test helper under tests/support/, goes to the highest of those
folders among what it includes.
--services splits the school's services the same way, alone (the tables and stored layouts are
left as they are): the services' common form to school/services/core, each service, stand-in and
interface to the folder of its subsystem (SERVICES), but for a unit that a lower folder's code
includes, which stays where it is until that include goes (the layers do not loop).
--scinder splits, alone, the folders grown over 200 code files (SCINDER): the units named leave
for a new folder below the one they leave, which keeps the rest and its name, so that every
folder that reached the old one reaches both. The new folder's line is written into the layer
list above the old one's (its uses: the fewest folders that reach what its files include), and
the old one's line gains it; a unit named that includes a unit left behind stops the run, naming
both (the layers do not loop). The tests stay where they are: the old folder's line reaches
what they test.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
MODELES = os.path.join(RACINE, 'scripts', 'remaniement')

# --- 1. The rules.

# Whole folders that move as they are (their subfolders with them).
DOSSIERS = {
    'net/serveur': 'server',
}

# Units that leave a folder that otherwise stays (the rest of the folder stays where it is).
SORTANTS = {
    # School code in the engine and the store.
    'tables/ParametresDor_Grille': 'school/tables/core',
    'tables/TableDor_FamilleGenerique': 'school/tables/core',
    # The establishments' record: school/tables has a header of that name (the table); the
    # record takes the name of a record header.
    'store/NetXiDorTypesAnciens': 'school/stored/people',
    'store/NetTableVlt_LieuAvantDorvan': 'school/stored/people',
}

# Files that change name as they move: school/tables has a header TableDor_EtablissementBase.h
# (the table); the record's header of that name in tables/ takes the name of a record header.
RENOMMES = {
    'tables/TableDor_EtablissementBase.h': 'school/tables/core/Type_EtablissementBase.h',
}

# Folders being split: every unit named, else the run stops.
KIT = ['BufferDynamique', 'ServicesBase', 'ResultatsServices', 'ExceptionsServices', 'SerialisateursArticles',
       'GestionDonneesAnnexesBaseXi', 'ServiceGestionProxies', 'DefinitionProtocole']
TRANSPORT = ['BlackListageClientServeur', 'ChiffreurAES128', 'ChiffreurClientServeur',
             'ClientServeur', 'CommunicationIp', 'CommunicationTcp', 'CommunicationUdp', 'ExceptionsReseau',
             'InterlocuteurReseau', 'MethodesConversionChaine', 'Trame', 'VCLRegis']
# The application core needs only the kernel, the table engine and the store; the rest of app/
# assembles the program over every layer.
NOYAU_APP = ['AdminJournalEvenement', 'ApplicationQuorvale', 'CmdLine', 'GestionSqueletteNetBase',
             'GestionnaireFichier', 'ImplRecuperateurConfiguration', 'InformationApplication', 'MessageAEnvoyer',
             'PersistanceParametresApplicatif', 'ServiceFichierExterneVlt', 'ServiceNTQuorvale', 'ServiceQuorvale',
             'ServiceVerifiables', 'StockageDonnees', 'TachePlanifiee']
PROGRAMME = ['AdminPublication', 'AdministrationServeur', 'ApplicationServeur', 'BaseServie',
             'CommandeAdministration', 'ControleurEtatApplication', 'FichiersServeur', 'GestionFluxNetBase',
             'InfosAnneeScolaireDor', 'InstanciateurBaseServeur', 'Modules', 'OptionsApplication',
             'ParametresServeur', 'ServiceFichiersHebergement', 'ServicesEtatServeur',
             'ServicesServeurProvisoires', 'main']
# The school tables by subsystem: core entities and parameters (8); timetable (13), assessment
# and school life (17), people and communication (22) hold none yet. The base object builds
# every parameter object, so the parameters of other subsystems stay beside it.
TABLES_NOYAU = '''AideParametresVlt BaseXiVlt ClassesBaseXiVlt DefautsEtablissementVlt GenresBaseXiVlt
I_InformationApplicationVT ListeBaseXiVlt OrigineCreation OriginesPredefinies OutilsTablesVlt
ParametresDor_AbsenceEleve ParametresDor_Annee ParametresDor_Brevet ParametresDor_Calculateur
ParametresDor_Configuration ParametresDor_Contact ParametresDor_DEP ParametresDor_Dastrel
ParametresDor_ExportNotanet ParametresDor_GEP ParametresDor_Identite ParametresDor_Impression
ParametresDor_Libelle ParametresDor_Monoposte ParametresDor_Notation ParametresDor_Previsionnel
ParametresDor_Propriete ParametresDor_Ressources ParametresDor_Site ParametresDor_Statistiques
ParametresDor_TachesAuto RequetesBaseXiVlt Requetes_SuppressionArticleDastrel TableCP_Entete
TableDor_Alternance TableDor_Authentifiant TableDor_AutorisationPersonnel TableDor_AutorisationProfesseur
TableDor_BasesProfesseurs TableDor_CahierDeTexte TableDor_Calendrier TableDor_Civilite TableDor_Classe
TableDor_CompagnieAssurance TableDor_Contraintes TableDor_ContraintesClasse TableDor_ContraintesProfesseur
TableDor_Contrat TableDor_Coordonnees TableDor_CoordonneesMemoire TableDor_CopieGroupeUtilisateur
TableDor_CopieUtilisateur TableDor_Cours TableDor_Departement TableDor_Discipline TableDor_DisciplineGEP
TableDor_DivisionGEP TableDor_DossierMedical TableDor_Eleve TableDor_EleveGEP TableDor_EleveHistorique
TableDor_Entete TableDor_Etablissement TableDor_EtablissementBase TableDor_ExamenScolaire TableDor_Filiere
TableDor_FonctionProf TableDor_GenreEtablissement TableDor_Grade TableDor_Groupe TableDor_GroupeGEP
TableDor_InformationBase TableDor_InspecteurPedagogique TableDor_LibelleCours TableDor_ListeSconet
TableDor_MEF TableDor_MEFGEP TableDor_MEFStat4GEP TableDor_MaquetteReleve TableDor_Matiere
TableDor_MetaMatiere TableDor_Modalite TableDor_ModaliteAffectation TableDor_ModaliteGEP
TableDor_ModaliteService TableDor_MotifDeSortie TableDor_NatureSupport TableDor_Niveau
TableDor_OriginePredefinie TableDor_PartieDeClasse TableDor_Partition TableDor_Pays
TableDor_PilierDeCompetence TableDor_Ponderation TableDor_Professeur TableDor_ProfesseurGEP
TableDor_Provenance TableDor_RapportDImport TableDor_RegimeEleve TableDor_RegimeSortie
TableDor_RelationGroupeComposante TableDor_RelationRessourceEleve TableDor_Site TableDor_Statut
TableDor_StatutEleve TableDor_Ville TableDor_Zone Type_EnsembleGenreRessource Type_EtatAttestation
Type_GenreNotation Type_GenreRessource Type_JoursSemaine Type_NiveauASSR Type_NommageGroupeDor Type_OptionsNommageGroupe
Type_RepasEleve Type_Support Type_TachesAuto Type_TentativeConnexionCompte TypesGenresVlt
UtilitaireDor_DefinitionBrevet UtilitaireDor_VacancesScolaires UtilitaireFormatage XiNumeroPropre
FabriqueTablesVlt FabriquesTablesCommunesVlt TablesBaseXiVlt Requetes_Authentifiant RequetesVisu_Civilite RequetesVisu_Professeur
Type_ModeNomEtPrenom'''.split()
# The stored layouts of people, publication and letters (9), with the stored school base.
STOCKES_PERSONNES = '''BasesXiVlt CopieChampsParNom DroitsKrt GestionnairesAutorisations
InstanciateursAutorisations ListeDonneesDor NetBaseDor NetTableDor_AutorisationPersonnel
NetTableDor_AutorisationProfesseur NetTableDor_CopieUtilisateur OrdreFichiersAnciens
CarteIdentiteDor ConvertisseursAvantDorvan CorrectionsApresChargement CriteresStatAbsProf
DuplicateurAuthentifiant GestionnaireArticlesInitiauxDorvan InitialisationSchoolStore
LayoutsAnciensAttente NetBaseVlt NetFormattersVelTrac NetParametresBaseDor NetParametresBlocsDor
NetParametresCalendrier NetParametresConfiguration NetParametresDastrel NetParametresEtablissement
NetParametresNotation NetParametresPropriete NetParametresTachesAuto NetTableDor_Eleve
NetTableDor_EleveHistorique NetTableDor_Entete NetTableDor_InformationBase NetTableDor_RapportDImport
NetTableDor_RegimeSortie NetTablesAnciennesDor OperationsBaseCourante
ServicesBaseClientServeur ServicesConversionNet TraductionNomsNetDonnees VerificationsDor'''.split()
# What needs the users base too: the served school base.
SERVIE = ['AidesUtilisateursEtRelations', 'MotDePasseSuperviseur', 'NetBaseClientServeurVLT']
# The services of students and staff (10).
SERVICES_PERSONNES = '''AccesOriginauxCopies I_ServiceAuthentifiant I_ServiceAutorisationPersonnel
I_ServiceAutorisationProfesseur I_ServiceCoordonnees I_ServiceEleve I_ServiceEleveHistorique
I_ServicesPersonnesProvisoires ProxiesServicesLocauxVlt ServiceAuthentifiant ServiceAutorisationPersonnel
ServiceAutorisationProfesseur ServiceCoordonnees ServiceEleve ServicesBaseScolaire
ServicesPersonnesProvisoires'''.split()
# The implementations of the extensions that stored layouts reach below the services.
AIDES = ['ServicesConversionNetServices', 'ServicesBaseClientServeurServices']

# The school units of the other subsystems, for --sous-systemes: folder -> {new folder: units}.
# What is not named stays: the core entities and parameters with the school base object (8),
# the stored layouts of people, publication and letters (9), the services of students and
# staff (10).
SOUS_SYSTEMES = {
    'school/tables/core': {
        # Assessment and school life (17): the students' history, the appraisals' generic
        # families. The parameter objects stay with the base object whichever subsystem reads
        # them (the exam's and the absences' belong to 17): the parameter file's blocks, with the
        # stored school base (9), read and write every one of them.
        'school/tables/assessment': ['TableDor_EleveHistorique', 'TableDor_FamilleGenerique'],
        # People and communication (22): the import reports.
        'school/tables/contacts': ['TableDor_RapportDImport'],
    },
    'school/stored/people': {
        # What the stored layouts of every subsystem need: the stored school base, its list of
        # slots and the legacy file order, the bases by number, the layouts' patterns (copies,
        # older layouts, the readers of stored fields), the initial-articles managers' base,
        # the formatters of the older products and their names, the converters of older bases
        # with the extension interface they reach the services through, the copy by field names.
        # The exit regimes' layout (19) stays with the people's for now: its test reads it
        # together with the headers', the log's and the import reports' layouts.
        'school/stored/core': ['NetBaseDor', 'ListeDonneesDor', 'OrdreFichiersAnciens', 'BasesXiVlt', 'NetBaseVlt',
                               'NetXiDorAncien', 'ChampsStockesDor',
                               'GestionnaireArticlesInitiauxDorvan', 'NetFormattersVelTrac',
                               'TraductionNomsNetDonnees', 'ConvertisseursAvantDorvan',
                               'NetTableVlt_LieuAvantDorvan', 'ServicesConversionNet', 'CopieChampsParNom'],
    },
    'school/services/people': {
        # Above every service folder: the local service list, which builds every service of a
        # school base.
        'school/helpers': ['ProxiesServicesLocauxVlt'],
    },
}
# The school services by subsystem, for --services: folder -> {new folder: units}. The common form
# (the base classes, the array operations, the guarded calls, the recording stand-ins' form, the
# records shared by interfaces of several folders, the local service list's rows) goes to
# school/services/core; what is not named stays: the services of students and staff. The
# interfaces that the cascades of students and staff reach go to the folder of their subsystem
# when the people's line reaches it (assessment, follow-up, communication), and to
# school/services/core when that folder uses the people's (teaching, timetable).
SERVICES = {
    'school/services/people': {
        # A test that reaches service folders no other reaches goes to the folder above them all.
        'school/helpers': [],
        'school/services/core': '''AppelsServicesGardes ListeServicesLocaux RangeesServicesLocaux ServicesBaseScolaire
ServicesEnregistreurs ServicesPersonnes Types_ServicesPersonnesDor
I_ServiceClasse I_ServiceGroupe I_ServiceMatiere I_ServicePartieDeClasse I_ServicePartition
I_ServiceRelationAssouplissementMatiereRessource I_ServiceRelationClasseMatiere I_ServiceRelationCoursRessource
I_ServiceRelationMatiereEleve I_ServiceRelationMatiereMEF I_ServiceRelationMatiereMatiereGEP
I_ServiceRelationMetaMatiereEleve I_ServiceRelationRessourceEleve I_ServiceServiceGEP I_ServiceServicePrevisionnel
I_ServiceSimulation I_ServicesClassesPrev I_ServicesListesEtablissement I_ServicesNiveauxProvisoires
I_ServicesProfesseursPrevisionnels I_ServicesStructuresClassePrev I_ServicesStructuresPRV
I_ServiceInfosDemandeRemplacement I_ServiceVisaCahierDeTexte ReglesContraintes I_ServiceService
I_ServicesRessourcesProvisoires I_ServiceAnnulationCoursDirect I_ServiceCahierDeTexte I_ServiceContrainteMatiereClasse
I_ServiceCoursGenantSession I_ServiceDisponibilite I_ServiceDocumentJoint I_ServiceModeleTravailAFaire
I_ServiceModificationRessource I_ServicePrefsOptim I_ServicePrioriteRessourceGroupeDeSalles
I_ServiceProgression'''.split(),
        'school/services/teaching': '''DictionnaireMatieres I_ServiceClasseHistorique I_ServiceCoursPrevisionnel I_ServiceCoursVlt
I_ServiceMEF I_ServiceNiveau I_ServiceRelationClasseMEF I_ServiceRelationGroupeComposante
I_ServiceSaisiePrecision I_ServicesAlignementsPrevisionnels I_ServicesFamillesMatieres
I_ServicesLiensServicesPrevisionnels I_ServicesServiceProvisoires ServiceClasse
ServiceClasseHistorique ServiceClasseNiveauNotation ServiceCoursPrevisionnel ServiceGroupe
ServiceMatiere ServiceRelationClasseMatiere ServiceRelationGroupeComposante
ServiceRelationMatiereEleve ServiceRelationMetaMatiereEleve ServiceRelationRessourceEleve
ServiceRelationServicesPrevisionnels ServiceService ServiceServiceGEP ServiceServicePrevisionnel
ServicesAlignementsPrevisionnels ServicesClassesPrev ServicesFamillesMatieres
ServicesListesEtablissement ServicesNiveauxMEF ServicesProfesseursPrevisionnels
ServicesRelationsMatiereMEF ServicesServiceProvisoires ServicesStructuresClassePrev
ServicesStructuresPRV'''.split(),
        'school/services/timetable': ['ServiceInfosDemandeRemplacement'],
        'school/services/assessment': '''ServicesFamilles ServicesRelationsPiliersProvisoires I_ServicesFamilles
I_ServiceConvocationConseil I_ServiceRelationClassePilierDeCompetence I_ServiceRelationElevePilierDeCompetence
ServiceRelationOrientationEtablissementProvisoire'''.split(),
        'school/services/followup': '''ServicePassageInfirmerie I_ServicePassageInfirmerie
ServiceViolationProvisoire'''.split(),
        'school/services/communication': '''I_ServiceFichierExterneProvisoire I_ServicesParametresGrille
ServiceInternetRelationRepasAlimentProvisoire ServicesInternetRelationsPublics
ServicesParametresGrilleProvisoires I_ServicesInternetRelationsPublics'''.split(),
    },
    'school/services/teaching': {
        # A test that reaches every service folder goes to the folder above them all.
        'school/helpers': [],
        # Declared in full beside the recording stand-ins' interfaces, which register their
        # stand-ins for the cascades of people.
        'school/services/people': ['I_ServiceConvocationConseil', 'I_ServiceVisaCahierDeTexte'],
        'school/services/core': '''Types_ServicesDor'''.split(),
        'school/services/timetable': '''I_ServiceContenuDeCours I_ServiceEtiquetteCours
I_ServiceRelationAlternancePeriodeCalendrierCalendrier I_ServiceRelationCahierDeTexteElement'''.split(),
        'school/services/assessment': '''I_ServiceMention I_ServiceModeleOrientation I_ServicePeriodeNotation
I_ServiceRelationClassePilierDeCompetence I_ServiceRelationElevePilierDeCompetence'''.split(),
        'school/services/followup': '''I_ServiceMotifAbsenceEleve I_ServiceSymptomeMedical I_ServiceTypeDeStage'''.split(),
    },
}
# The folders grown over 200 code files, for --scinder: folder -> {new folder below it: units}.
SCINDER = {
    # School life (17): absences and lateness, dispensations, punishments and sanctions, the
    # dossiers and their elements, violations, internships' follow-up, the meetings with the
    # families, the canteen's checks, the infirmary's visits; the assessment's tables include
    # none of them, nor they any of the assessment's.
    'school/tables/assessment': {
        'school/tables/life': '''OrigineDeLibelle TableDor_AbsenceEleve TableDor_AbsenceFormatGEP
TableDor_AbsenceInternat TableDor_AbsenceRepas TableDor_ActeurDossier TableDor_ControleDemiPension
TableDor_Dispense TableDor_Dossier TableDor_ElementDossier TableDor_LieuDossier TableDor_MotifAbsenceEleve
TableDor_MotifRetard TableDor_NaturePunition TableDor_NatureSanction TableDor_ObjetDossier
TableDor_PassageInfirmerie TableDor_ProgrammationPunition TableDor_Punition TableDor_RelationDossierInfoMedical
TableDor_RelationViolationCours TableDor_ReportPunition TableDor_Retard TableDor_Sanction
TableDor_SequenceAbsence TableDor_SuiviAbsenceRetard TableDor_SuiviStage TableDor_Violation
Type_EtatAbsenceRepas Type_IdentiteViolation Requetes_AbsenceEleve Requetes_AbsenceRepas Requetes_Dispense
Requetes_ElementDossier Requetes_Punition Requetes_Retard Requetes_Stage RequetesVisu_AbsenceEleve
TableDor_Rencontre TableDor_SessionRencontre TableDor_DisponibiliteRencontre
TableDor_RelationClasseSessionRencontre TableDor_RelationRencontreMatiere
TableDor_RelationRencontreResponsable TableDor_RelationSessionRencontreProfSalle
Requetes_Rencontres'''.split(),
    },
    # Publication and letters (9, 22): the stored layouts of the web content, the attached
    # documents, the timetable's publications, the sent letters, templates and messages, with
    # their conversions; the older layouts read the web content's conversions.
    'school/stored/people': {
        'school/stored/publication': '''ConversionsPublicationInternet ImagesCategoriesInternet
GestionnairePublicationSurInternet NetTableDor_InternetAliment NetTableDor_InternetCategorie
NetTableDor_InternetEnumere NetTableDor_InternetEvenement NetTableDor_InternetInfosDiverses
NetTableDor_InternetListeReponse NetTableDor_InternetRelationActualiteDocJointEtablissement
NetTableDor_InternetRelationActualitePublic NetTableDor_InternetRelationEvenementDocJointEtablissement
NetTableDor_InternetRelationEvenementPublic NetTableDor_InternetRelationRepasAliment NetTableDor_InternetRepas
NetTableDor_InternetReponseQuest NetTableDor_Publication NetTableDor_PublicationSurInternet
NetTableDor_StatsPageInternet NetTableDor_StatsUtilisateurInternet NetTableDor_DocumentJoint
NetTableDor_DocJointEtablissement NetTableDor_LettreEnvoyee NetTableDor_LettreType NetTableDor_SMSEnvoye
NetTableDor_Communication ConversionsLettres UtilitaireDor_Message Type_OptionVisibiliteMessage'''.split(),
    },
    # The reference lists (8), which link nothing but each other: the places and addresses, the
    # national lists and their entries, the predefined origins and statuses and the lists of
    # labels built on them.
    'school/tables/core': {
        'school/tables/lists': '''TableDor_Departement TableDor_Pays TableDor_Ville TableDor_Zone
TableDor_Coordonnees TableDor_CoordonneesMemoire TableDor_ListeSconet TableDor_MotifDeSortie TableDor_Provenance
TableDor_RegimeEleve TableDor_StatutEleve TableDor_RegimeSortie TableDor_OriginePredefinie TableDor_Statut
TableDor_Filiere TableDor_ExamenScolaire TableDor_LibelleCours TableDor_ModaliteAffectation
TableDor_ModaliteService TableDor_NatureSupport TableDor_SymptomeMedical TableDor_InfoMedicale TableDor_Niveau
TableDor_Site TableDor_CategorieCahierDeTexte TableDor_Civilite TableDor_GenreEtablissement TableDor_Grade
TableDor_FonctionProf TableDor_FonctionPersonnel TableDor_DisciplineGEP TableDor_Discipline
TableDor_MEFStat4GEP TableDor_MEFGEP TableDor_ModaliteGEP TableDor_Modalite
TableDor_CompagnieAssurance'''.split(),
    },
}
# What each new folder of SCINDER holds: its line's third column in the layer list.
DESCRIPTIONS_SCINDER = {
    'school/tables/life': "the tables of school life: absences, lateness and their follow-up, dispensations, "
                          "punishments, sanctions and violations, dossiers and their elements, internships' "
                          "follow-up, meetings with the families, the canteen's checks and the infirmary's visits",
    'school/stored/publication': "the stored layouts of publication and letters: the web content and its "
                                 "statistics, attached documents, the timetable's publications, sent letters, "
                                 "templates and messages, with their conversions",
    'school/tables/lists': "the school's reference lists: countries, departments, towns and zones with the "
                           "addresses over them, the national lists and their entries, the predefined origins "
                           "and statuses, and the lists of labels built on them",
}

# What a folder that SCINDER splits holds once its part has left (its line's third column).
DESCRIPTIONS_RESTANTS = {
    'school/tables/assessment': "the tables of assessment: competences and their pillars, tests and marks, "
                                "evaluations, teaching services, periods, report cards and appraisals, "
                                "averages and coefficients, councils, exams' records, orientation, history",
    'school/stored/people': "the stored layouts of people, current and older, with their instantiators, the "
                            "tables only older bases hold, the parameter file's blocks and the stored layouts' "
                            "start-up; the extension interfaces that layouts reach above them",
}

# The new folders in the order of the layers (a test goes to the highest among what it includes).
RANGS_SOUS_SYSTEMES = ['school/tables/core', 'school/tables/timetable', 'school/tables/assessment',
                       'school/tables/contacts', 'school/stored/core', 'school/stored/people',
                       'school/stored/teaching', 'school/stored/assessment', 'school/stored/life',
                       'school/services/core', 'school/services/people', 'school/services/teaching',
                       'school/services/timetable', 'school/services/assessment', 'school/services/followup',
                       'school/services/communication', 'school/helpers']


def table(noms, dossier):
    return {n: dossier for n in noms}


SCISSIONS = {
    'net': {**table(KIT, 'services'), **table(TRANSPORT, 'net')},
    'app': {**table(NOYAU_APP, 'app'), **table(PROGRAMME, 'program')},
    'app/outils': {'AdministrationServeur': 'program/outils', 'GenererModuleLangue': 'program/outils'},
    'school/tables': {**table(TABLES_NOYAU, 'school/tables/core'), 'TableCP_DozeZod': 'common'},
    'school/stored': table(STOCKES_PERSONNES, 'school/stored/people'),
    'school/store': {**table(STOCKES_PERSONNES, 'school/stored/people'), **table(SERVIE, 'school/served')},
    'school/services': {**table(SERVICES_PERSONNES, 'school/services/people'), **table(AIDES, 'school/helpers')},
}

# The tests of a split folder follow what they test: a test goes to the highest of the split's
# new folders (in this order) among those of the headers it includes (through the test helpers
# it includes); a split into one folder takes its tests there. A test helper included from
# another test folder goes to tests/support/<its folder>, placed the same way, or in the split's
# lowest folder when it includes nothing of it.
RANGS = ['common', 'app', 'services', 'net', 'school/tables/core', 'school/stored/people', 'school/served',
         'school/services/people', 'school/helpers', 'program', 'program/outils']
# Tests that leave a folder that stays, with what they test.
TESTS_SORTANTS = {
    'tests/tables/ParametresGrilleTest.cpp': 'tests/school/tables/core',
    'tests/store/NetXiDorTest.cpp': 'tests/school/stored/people',
}
TESTS_DOSSIERS = {
    'tests/net/serveur': 'tests/server',
    'tests/app/bases': 'tests/program/bases',
}

EXTENSIONS_SOURCE = ('.h', '.hpp', '.cpp', '.inc')
# A table's schema moves with its unit, and so do a unit's declarations (services, parameter objects,
# parameter blocks).
EXTENSIONS_UNITE = EXTENSIONS_SOURCE + ('.schema', '.service', '.parametres', '.blocs')
EXTENSIONS_TEXTE = EXTENSIONS_UNITE + ('.service', '.txt', '.cmake', '.md', '.sh', '.py', '.yml', '.yaml', '.json')


def git(*args, sortie=False):
    r = subprocess.run(['git', '-C', RACINE, *args], check=True, capture_output=True, text=True)
    return r.stdout


def fichiers_suivis():
    return [f for f in git('ls-files').splitlines() if os.path.isfile(os.path.join(RACINE, f))]


def unite(chemin):
    """A file's unit: its name before the first dot (TableDor_Eleve.h, TableDor_Eleve.schema)."""
    return os.path.basename(chemin).split('.', 1)[0]


def lire(chemin):
    with open(os.path.join(RACINE, chemin), encoding='utf-8', errors='surrogateescape') as f:
        return f.read()


def ecrire(chemin, texte):
    with open(os.path.join(RACINE, chemin), 'w', encoding='utf-8', errors='surrogateescape') as f:
        f.write(texte)


INCLUSION = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def destination_source(f, placer, fautes):
    """The new path of a source (not a test), or None when it stays."""
    rep = os.path.dirname(f)
    nom = os.path.basename(f)
    for ancien, nouveau in DOSSIERS.items():
        if f.startswith(ancien + '/'):
            return nouveau + f[len(ancien):]
    if f in RENOMMES:
        return RENOMMES[f]
    cle = rep + '/' + unite(f)
    if cle in SORTANTS:
        return SORTANTS[cle] + '/' + nom
    if rep in SCISSIONS:
        if nom == 'CMakeLists.txt':
            # A folder that stays as one of its parts keeps its file (written below).
            return None if rep in SCISSIONS[rep].values() else 'SUPPRIMER'
        u = unite(f)
        cible = placer.get(u) or SCISSIONS[rep].get(u)
        if not cible:
            # A file added since the split stays in a folder the split keeps.
            if rep not in SCISSIONS[rep].values():
                fautes.append(f)
            return None
        if cible == rep:
            return None
        return cible + '/' + nom
    return None


def portees_couches(lignes=None):
    """What each folder of scripts/couches.txt (or of its lines given) reaches (itself and its
    uses, followed)."""
    uses = {}
    for ligne in lignes if lignes is not None else lire('scripts/couches.txt').splitlines():
        if ligne.strip() and not ligne.lstrip().startswith('#') and ligne.count('|') >= 2:
            dossier, u, _ = ligne.split('|', 2)
            uses[dossier.strip()] = u.split()
    portees = {}
    for d in uses:
        vus, a_voir = {d}, list(uses[d])
        while a_voir:
            x = a_voir.pop()
            if x not in vus:
                vus.add(x)
                a_voir += uses.get(x, [])
        portees[d] = vus
    return portees


def couche_de(dossier, portees):
    """The folder of the list a folder belongs to: the longest that starts it."""
    r = ''
    for d in portees:
        if (dossier + '/').startswith(d + '/') and len(d) > len(r):
            r = d
    return r


def place_sous_systeme(base, atteints, portees):
    """The highest folder of base's split that atteints names (base when it names none), or
    the first folder above it, in the split's order, whose line reaches every folder in
    atteints."""
    candidats = [c for c in RANGS_SOUS_SYSTEMES if c in [base] + list(SOUS_SYSTEMES[base])]
    nommes = [c for c in candidats if c in atteints]
    depart = nommes[-1] if nommes else base
    couches = {couche_de(x, portees) for x in atteints} - {''}
    # From the lowest folder named (the split's order is not the layers': the people's line
    # reaches the assessment's folder, which comes after the teaching's), the first whose line
    # reaches them all.
    debut = nommes[0] if nommes else base
    for c in candidats[candidats.index(debut):]:
        if c in portees and couches <= portees[c]:
            return c
    return depart


# The files the build writes from a unit's schema or declaration, beside its name, and the unit's
# path without extension or as a whole ('<unit>.*').
ECRITS = ['', '.*', '.h', '.enregistrement.h', '.schema.h', '.schema.cpp', '.fabrique.cpp', '.interface.h',
          '.interface.cpp', '.service.h', '.service.cpp', '.parametres.h', '.parametres.cpp', '.blocs.h',
          '.blocs.cpp']
# The lines of a schema that name another file, or another table (TXi<Name>, a unit TableDor_<Name>).
CHEMINS_SCHEMA = re.compile(r'^[ \t]*(?:inclut|importe|copies-vers|lien|reference)[ \t].*$', re.M)


def boucles_scinder(deplacements, fichiers):
    """The includes by which a unit leaving a split folder (--scinder) would reach a unit that
    stays in it, as 'file -> unit'."""
    restants = {}
    for f in fichiers:
        rep = os.path.dirname(f)
        if rep in SCINDER and f not in deplacements and f.endswith(EXTENSIONS_UNITE):
            restants.setdefault(rep, set()).add(unite(f))
    r = []
    for f in sorted(deplacements):
        rep = os.path.dirname(f)
        texte = lire(f)
        noms = set()
        lignes = CHEMINS_SCHEMA.findall(texte) if f.endswith('.schema') else INCLUSION.findall(texte)
        for l in lignes:
            noms |= {m for m in re.findall(re.escape(rep) + r'/(\w+)\.', l)}
            noms |= {'TableDor_' + m for m in re.findall(r'\bTXi(\w+)', l)}
        for n in sorted(noms & restants.get(rep, set())):
            r.append('%s -> %s/%s' % (f, rep, n))
    # A table holding another's record ('enregistrement-de') finds it beside itself: both move or
    # both stay.
    for f in fichiers:
        if f.endswith('.schema') and os.path.dirname(f) in SCINDER:
            for autre in re.findall(r'^[ \t]*enregistrement-de[ \t]+(\w+)', lire(f), re.M):
                a = os.path.dirname(f) + '/' + autre + '.schema'
                if os.path.dirname(deplacements.get(f, f)) != os.path.dirname(deplacements.get(a, a)):
                    r.append('%s -> %s (its record)' % (f, a))
    return r


def anciens_scinder():
    """The files of SCINDER's units that are in their new folder: new path -> old path."""
    r = {}
    for f in fichiers_suivis():
        for base, nouveaux in SCINDER.items():
            if unite(f) in nouveaux.get(os.path.dirname(f), []):
                r[f] = base + '/' + os.path.basename(f)
    return r


def entetes_liens(deplacements):
    """A schema's link or reference without a header names the table beside the schema: where
    the two are no longer beside each other after the moves, the line names the table's header
    ('entete <folder>/TableDor_<Name>.h')."""
    ancien = {**anciens_scinder(), **{d: f for f, d in deplacements.items() if d != 'SUPPRIMER'}}
    tables = {}
    for f in fichiers_suivis():
        if f.endswith('.schema'):
            tables[unite(f)] = (os.path.dirname(ancien.get(f, f)), os.path.dirname(f))
    ligne = re.compile(r'^([ \t]*(?:lien|reference)[ \t].*?\bTXi(\w+)\b.*?)([ \t]*(?:#.*)?)$', re.M)
    for f in fichiers_suivis():
        if not f.endswith('.schema'):
            continue
        avant, ici = os.path.dirname(ancien.get(f, f)), os.path.dirname(f)

        def nommer(m):
            if ' entete ' in m.group(1) + ' ' or re.search(r'\bgenre\b', m.group(1)):
                return m.group(0)
            t = tables.get('TableDor_' + m.group(2))
            if not t or t[0] != avant or t[1] == ici:
                return m.group(0)
            return '%s  entete %s/TableDor_%s.h%s' % (m.group(1), t[1], m.group(2), m.group(3))
        texte = lire(f)
        neuf = ligne.sub(nommer, texte)
        if neuf != texte:
            ecrire(f, neuf)


def lignes_scinder(deplacements):
    """The layer list's lines of the folders that --scinder made: a new folder's line above the
    line of the folder it left (its uses: the fewest folders whose lines reach every folder its
    files include), and that folder's line uses it."""
    lignes = lire('scripts/couches.txt').split('\n')
    portees = portees_couches(lignes)
    absents = {n for d in SCINDER.values() for n in d if n not in portees}
    # The lower folders first: a line's uses are reduced by what the lines written before it reach.
    ordre_scission = sorted(((b, n) for b, d in SCINDER.items() for n in d),
                            key=lambda x: list(portees).index(x[0]))
    for base, nouveau in ordre_scission:
        portees = portees_couches(lignes)
        # The new folders are folders of the list already, for the paths that name them.
        for n in absents - set(portees):
            portees[n] = {n}
        fichiers = [d for d in deplacements.values() if os.path.dirname(d) == nouveau]
        if not fichiers:
            continue
        if nouveau in absents:
            inclus = set()
            for f in fichiers:
                texte = lire(f)
                chemins = INCLUSION.findall(texte)
                if f.endswith('.schema'):
                    chemins = [c for l in CHEMINS_SCHEMA.findall(texte) for c in l.split() if '/' in c]
                inclus |= {couche_de(os.path.dirname(c), portees) for c in chemins}
            inclus -= {'', nouveau, base}
            uses = [x for x in inclus if not any(x != y and x in portees[y] for y in inclus)]
            ordre = list(portees)
            uses.sort(key=ordre.index)
            i = next(n for n, l in enumerate(lignes) if l.split('|')[0].strip() == base and '|' in l)
            while i > 0 and lignes[i - 1].startswith('#') and not lignes[i - 1].startswith('# The lines'):
                i -= 1
            lignes.insert(i, '%s | %s | %s' % (nouveau, ' '.join(uses), DESCRIPTIONS_SCINDER[nouveau]))
            # What the old folder holds now, said once, when its part leaves.
            i += 1
            while lignes[i].startswith('#'):
                i += 1
            dossier, u, description = lignes[i].split('|', 2)
            if base in DESCRIPTIONS_RESTANTS:
                lignes[i] = '%s|%s| %s' % (dossier, u, DESCRIPTIONS_RESTANTS[base])
        i = next(n for n, l in enumerate(lignes) if l.split('|')[0].strip() == base and '|' in l)
        dossier, uses, description = lignes[i].split('|', 2)
        if nouveau not in uses.split():
            uses = ' '.join(uses.split()[:1] + [nouveau] + uses.split()[1:])
            lignes[i] = '%s| %s |%s' % (dossier, uses, description)
    ecrire('scripts/couches.txt', '\n'.join(lignes))


def par_sous_systeme(chemin):
    """The path of a school unit in the folder of its subsystem (--sous-systemes)."""
    for dossier, unites in SOUS_SYSTEMES.get(os.path.dirname(chemin), {}).items():
        if unite(chemin) in unites:
            return dossier + '/' + os.path.basename(chemin)
    return chemin


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--essai', action='store_true')
    p.add_argument('--placer', action='append', default=[])
    p.add_argument('--sous-systemes', action='store_true')
    p.add_argument('--services', action='store_true')
    p.add_argument('--scinder', action='store_true')
    a = p.parse_args()
    if a.scinder:
        # The grown folders' split alone, the same way.
        SOUS_SYSTEMES.clear()
        SOUS_SYSTEMES.update(SCINDER)
        a.sous_systemes = True
    if a.services:
        # The services' split alone: the other splits' tables are left out, so that nothing else
        # moves.
        SOUS_SYSTEMES.clear()
        SOUS_SYSTEMES.update(SERVICES)
        a.sous_systemes = True
    placer = dict(x.split('=', 1) for x in a.placer)

    fichiers = fichiers_suivis()
    deplacements = {}
    fautes = []
    # Sources first.
    for f in fichiers:
        if f.startswith('tests/') or not f.endswith(EXTENSIONS_UNITE + ('CMakeLists.txt',)):
            continue
        d = destination_source(f, placer, fautes)
        if a.sous_systemes and d != 'SUPPRIMER' and par_sous_systeme(d or f) != (d or f):
            d = par_sous_systeme(d or f)
        if d:
            deplacements[f] = d
    # Where every header of ours now is (old path -> new path).
    nouveau = dict(deplacements)

    def place(chemin):
        return nouveau.get(chemin, chemin)

    # Tests.
    portees = portees_couches()
    tests = [f for f in fichiers if f.startswith('tests/') and f.endswith(EXTENSIONS_SOURCE)]
    par_nom = {}
    for t in tests:
        par_nom.setdefault(os.path.basename(t), []).append(t)
    inclusions = {t: INCLUSION.findall(lire(t)) for t in tests}

    def resoudre(t, inc):
        """The path of a test's include: as written, else a test header of that name."""
        if '/' in inc or os.path.exists(os.path.join(RACINE, os.path.dirname(t), inc)):
            return os.path.normpath(os.path.join(os.path.dirname(t), inc)) if '/' not in inc else inc
        candidats = par_nom.get(inc, [])
        return candidats[0] if len(candidats) == 1 else None

    # Test helpers included from another test folder: tests/support/<their folder>.
    partages = set()
    for t in tests:
        for inc in inclusions[t]:
            r = resoudre(t, inc)
            if r and r.startswith('tests/') and os.path.dirname(r) != os.path.dirname(t) and r != t:
                partages.add(r)
    # A shared helper's source goes with it.
    for s in list(partages):
        cpp = os.path.splitext(s)[0] + '.cpp'
        if cpp in tests:
            partages.add(cpp)

    def portee(t, vus=None):
        """The new folders of the headers of ours that a test includes, through test helpers."""
        vus = vus if vus is not None else set()
        vus.add(t)
        r = set()
        for inc in inclusions.get(t, []):
            x = resoudre(t, inc)
            if not x or x in vus:
                continue
            if x.startswith('tests/'):
                r |= portee(x, vus)
            else:
                r.add(os.path.dirname(place(x)))
        return r

    def choisir(cibles, base):
        """The highest new folder of a split among cibles; the split's only folder; else None."""
        rangees = [c for c in RANGS if c in cibles and c in set(SCISSIONS.get(base, {}).values())]
        if rangees:
            return 'tests/' + rangees[-1]
        if len(set(SCISSIONS.get(base, {}).values())) == 1:
            return 'tests/' + next(iter(SCISSIONS[base].values()))
        return None

    def sous_systeme_test(t, d):
        """A test folder d of a school folder split by subsystem: the highest folder it includes."""
        if not a.sous_systemes or d[len('tests/'):] not in SOUS_SYSTEMES:
            return d
        return 'tests/' + place_sous_systeme(d[len('tests/'):], portee(t), portees)

    def dossier_test(t):
        return sous_systeme_test(t, dossier_test_sans_sous_systemes(t))

    def dossier_test_sans_sous_systemes(t):
        if t in TESTS_SORTANTS:
            return TESTS_SORTANTS[t]
        rep = os.path.dirname(t)
        for ancien, nouv in TESTS_DOSSIERS.items():
            if rep == ancien or rep.startswith(ancien + '/'):
                return nouv + rep[len(ancien):]
        for ancien, nouv in DOSSIERS.items():
            if rep == 'tests/' + ancien:
                return 'tests/' + nouv
        sous = rep[len('tests/'):]
        if sous in SCISSIONS:
            d = choisir(portee(t), sous)
            # A test added since the split stays in a folder the split keeps.
            if d is None and sous in SCISSIONS[sous].values():
                return rep
            return d
        return rep

    # Shared helpers of a folder split by subsystem: tests/support/<the highest subsystem folder
    # among what the helper's unit (its header and its source together) includes>.
    if a.sous_systemes:
        unites_support = {}
        for t in tests:
            base = os.path.dirname(t)[len('tests/support/'):]
            if t.startswith('tests/support/') and base in SOUS_SYSTEMES:
                unites_support.setdefault((base, unite(t)), []).append(t)
        for (base, _), membres in unites_support.items():
            d = place_sous_systeme(base, set().union(*(portee(m) for m in membres)), portees)
            for m in membres:
                cible = 'tests/support/' + d + '/' + os.path.basename(m)
                if cible != m:
                    deplacements[m] = cible
                    nouveau[m] = cible

    # Helpers of a split folder that are not shared follow the highest test that includes them.
    for t in tests:
        if t.endswith('CMakeLists.txt') or t.startswith('tests/support/'):
            continue
        if t in partages:
            rep = os.path.dirname(t)
            base = rep[len('tests/'):]
            d = None
            d = None
            if base in SCISSIONS:
                # A helper that includes nothing of its split folder: the split's lowest folder.
                d = choisir(portee(t), base) or 'tests/' + [c for c in RANGS if c in SCISSIONS[base].values()][0]
                d = d[len('tests/'):]
            else:
                for ancien, nouv in list(DOSSIERS.items()) + [(k[6:], v[6:]) for k, v in TESTS_DOSSIERS.items()]:
                    if base == ancien or base.startswith(ancien + '/'):
                        d = nouv + base[len(ancien):]
                if d is None:
                    d = base
            if d is None:
                fautes.append(t)
                continue
            d = sous_systeme_test(t, 'tests/' + d)[len('tests/'):]
            cible = 'tests/support/' + d + '/' + os.path.basename(t)
        else:
            if t.endswith('.h') and os.path.dirname(t)[len('tests/'):] in SCISSIONS:
                continue  # placed below, by the tests that include it
            d = dossier_test(t)
            if d is None:
                fautes.append(t)
                continue
            cible = d + '/' + os.path.basename(t)
        if cible != t:
            deplacements[t] = cible
            nouveau[t] = cible
    # The other helpers of a split test folder: beside the first test that includes them.
    for t in tests:
        if t in deplacements or t in partages:
            continue
        rep = os.path.dirname(t)
        if rep[len('tests/'):] in SCISSIONS and t.endswith('.h'):
            inclus_par = [x for x in tests if x != t and any(resoudre(x, i) == t for i in inclusions[x])]
            cibles = {os.path.dirname(nouveau.get(x, x))[len('tests/'):] for x in inclus_par}
            rangees = [c for c in RANGS if c in cibles]
            if not rangees:
                fautes.append(t)
                continue
            # The lowest: every test that includes it may; shared when they are in several folders.
            support = 'support/' if len(cibles) > 1 else ''
            deplacements[t] = 'tests/' + support + rangees[0] + '/' + os.path.basename(t)
            nouveau[t] = deplacements[t]

    if fautes:
        print('remanier-arbre: no rule places these files; run again with --placer <Nom>=<dossier>:',
              file=sys.stderr)
        for f in sorted(set(fautes)):
            print('  ' + f, file=sys.stderr)
        sys.exit(1)

    if a.services:
        # Only the services' folders and their tests move.
        garde = ('school/services/', 'school/helpers/', 'tests/school/services/', 'tests/support/school/services/')
        deplacements = {f: d for f, d in deplacements.items() if f.startswith(garde)}
    if a.scinder:
        # Only the sources of the split folders move; their tests stay.
        deplacements = {f: d for f, d in deplacements.items() if os.path.dirname(f) in SCINDER}
        boucles = boucles_scinder(deplacements, fichiers)
        if boucles:
            print('remanier-arbre: a unit leaving for a lower folder includes one that stays (name it too, '
                  'or leave it):', file=sys.stderr)
            for b in boucles:
                print('  ' + b, file=sys.stderr)
            sys.exit(1)
    if a.essai:
        for f, d in sorted(deplacements.items()):
            print(f, '->', d)
        return

    # --- Moves.
    for f, d in sorted(deplacements.items()):
        if d == 'SUPPRIMER':
            git('rm', '-q', f)
            continue
        os.makedirs(os.path.join(RACINE, os.path.dirname(d)), exist_ok=True)
        git('mv', f, d)

    # --- 2. Paths: every mention of a moved file, and the tests' bare includes.
    # A split's units already in their new folder are named by their old paths still wherever a
    # branch merged since wrote them: those paths are rewritten too.
    deja = {v: n for n, v in anciens_scinder().items()} if a.scinder else {}
    if deplacements or deja:
        ren = {f: d for f, d in deplacements.items() if d != 'SUPPRIMER'}
        for v, n in deja.items():
            ren.setdefault(v, n)
        # What the build writes from a moved unit's schema or declaration is named by the unit's
        # folder too: its record, its header (a table without rules of its own), its parts.
        for f, d in list(ren.items()):
            if os.path.dirname(f) == os.path.dirname(d):
                continue
            for suffixe in ECRITS:
                vieux = os.path.dirname(f) + '/' + unite(f) + suffixe
                ren.setdefault(vieux, os.path.dirname(d) + '/' + unite(f) + suffixe)
        motif = re.compile(r'(?<![\w/.])(' + '|'.join(re.escape(f) for f in sorted(ren, key=len, reverse=True)) +
                           r')(?![\w/])')
    for f in fichiers_suivis():
        if not f.endswith(EXTENSIONS_TEXTE) or f.startswith('scripts/remani'):
            continue
        texte = lire(f)
        neuf = motif.sub(lambda m: ren[m.group(1)], texte) if deplacements or deja else texte
        if f.startswith('tests/'):
            def complet(m):
                inc = m.group(1)
                if '/' in inc:
                    return m.group(0)
                ici = os.path.join(RACINE, os.path.dirname(f), inc)
                if os.path.exists(ici):
                    return m.group(0)
                cands = [x for x in fichiers_suivis_cache if x.startswith('tests/') and os.path.basename(x) == inc]
                if len(cands) == 1:
                    return m.group(0).replace('"' + inc + '"', '"' + cands[0] + '"')
                return m.group(0)
            neuf = INCLUSION.sub(complet, neuf)
        if neuf != texte:
            ecrire(f, neuf)

    if a.scinder:
        entetes_liens(deplacements)
        lignes_scinder(deplacements)

    # --- 3. The layer list, the CMake files.
    for src, dst in [('couches.txt', 'scripts/couches.txt'), ('tests.cmake', 'tests/CMakeLists.txt'),
                     ('Quorvale.cmake', 'cmake/Quorvale.cmake'),
                     ('verifier-couches.cmake', 'scripts/verifier-couches.cmake'),
                     ('app.cmake', 'app/CMakeLists.txt'), ('program.cmake', 'program/CMakeLists.txt'),
                     ('net.cmake', 'net/CMakeLists.txt')]:
        # Once the tree is laid out the files themselves are the reference: a template is kept in
        # scripts/remaniement/ only while a folder still has to take its new form.
        if os.path.exists(os.path.join(MODELES, src)):
            shutil.copyfile(os.path.join(MODELES, src), os.path.join(RACINE, dst))
    # Every folder of the list with sources and no CMake file gets the plain one.
    couches = [l.split('|')[0].strip() for l in lire('scripts/couches.txt').splitlines()
               if l.strip() and not l.lstrip().startswith('#')]
    for c in couches:
        rep = os.path.join(RACINE, c)
        if c.startswith('core') or not os.path.isdir(rep):
            continue
        if any(x.endswith('.cpp') for x in os.listdir(rep)) and not os.path.exists(os.path.join(rep, 'CMakeLists.txt')):
            with open(os.path.join(MODELES, 'dossier.cmake'), encoding='utf-8') as m:
                ecrire(c + '/CMakeLists.txt', m.read().replace('@CIBLE@', 'qv_' + re.sub(r'\W', '_', c)))
    # Library names in CMake files: the folder's own name, links taken from the list.
    cibles = {'qv_net_serveur': 'qv_server', 'qv_school_store': 'qv_school_stored_people',
              'qv_school_stored': 'qv_school_stored_people', 'qv_school_tables': 'qv_school_tables_core',
              'qv_school_services': 'qv_school_services_people'}
    motif_cible = re.compile(r'\b(' + '|'.join(cibles) + r')\b')
    for f in fichiers_suivis() + [c + '/CMakeLists.txt' for c in couches]:
        if not (f.endswith('CMakeLists.txt') or f.endswith('.cmake')) or f.startswith('scripts/remani'):
            continue
        if not os.path.exists(os.path.join(RACINE, f)):
            continue
        texte = lire(f)
        neuf = motif_cible.sub(lambda m: cibles[m.group(1)], texte)
        if f.startswith('bench/'):
            # The benchmarks of the whole server: the program's library is the top now.
            neuf = re.sub(r'\bqv_app\b', 'qv_program', neuf)
        # A library links the libraries of its line by itself: its call names only the others.
        def sans_nos_liens(m):
            mots = m.group(1).split()
            if not mots:
                return m.group(0)
            garde = [mots[0]] + [x for x in mots[1:] if not x.startswith('qv_')]
            if garde[-1] == 'LIENS':
                garde.pop()
            return 'qv_bibliotheque(' + ' '.join(garde) + ')'
        neuf = re.sub(r'qv_bibliotheque\(([^)]*)\)', sans_nos_liens, neuf)
        if neuf != texte:
            ecrire(f, neuf)
    # The top CMakeLists.txt adds the folders of the list.
    haut = lire('CMakeLists.txt')
    debut = haut.find('# Each layout folder is one library')
    fin = haut.find('if(QV_TESTS)')
    if debut >= 0 and fin > debut and os.path.exists(os.path.join(MODELES, 'dossiers.cmake')):
        with open(os.path.join(MODELES, 'dossiers.cmake'), encoding='utf-8') as m:
            haut = haut[:debut] + m.read() + '\n' + haut[fin:]
        ecrire('CMakeLists.txt', haut)

    # --- 4. The public headers and the README's list.
    subprocess.run([sys.executable, os.path.join(RACINE, 'scripts', 'publics.py'), '--ecrire'], check=True)
    subprocess.run(['cmake', '-DECRIRE_README=ON', '-P', os.path.join(RACINE, 'scripts', 'verifier-couches.cmake')],
                   check=False, capture_output=True)
    nouveaux = [c + '/CMakeLists.txt' for c in couches] + ['program/CMakeLists.txt', 'scripts/publics.txt']
    git('add', '-u', '.')
    git('add', '--', *[n for n in nouveaux if os.path.exists(os.path.join(RACINE, n))])
    print('remanier-arbre: %d files moved' % len(deplacements))


fichiers_suivis_cache = []
if __name__ == '__main__':
    os.chdir(RACINE)
    fichiers_suivis_cache = []
    _f = fichiers_suivis
    def fichiers_suivis():  # noqa: F811 (the cache follows the moves)
        global fichiers_suivis_cache
        fichiers_suivis_cache = _f()
        return fichiers_suivis_cache
    main()
