// The remote services that the older stored layouts call while an older base is read (an
// address, a history student, a login record made from what the older record held inline, a
// town, a link to a guardian and its general-information flag), those the corrections after
// a load call (the deletion of a login record or of an address), and the creations of the
// built-in articles' managers (streams, staff and teacher functions, establishment kinds,
// grades, the empty group, the standard report template), which act on the table's checked
// creation until their services exist.
//
// Those services belong to a higher layer, which publishes this interface as an extension at
// start-up (calling them through the base's list of service proxies, each in its own base
// transaction); the tests publish stand-ins. Each operation answers the new article's number
// and raises on refusal, as the service does; a taken login raises EExceptionCreationImpossible.
//
//   if (TRef<IServicesConversionNet> S = GetServicesConversionNet()) Numero = S->CreerCoordonnees(Base, C);
#pragma once

#include <functional>

#include "core/objets/Domaine.h"
#include "core/objets/TypeGenreEspace.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/objets/TypeHttpVariable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/timetable/TableDor_Alternance.enregistrement.h"
#include "school/tables/lists/TableDor_Civilite.enregistrement.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_ExamenScolaire.enregistrement.h"
#include "school/tables/lists/TableDor_Filiere.enregistrement.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.enregistrement.h"
#include "school/tables/lists/TableDor_FonctionProf.enregistrement.h"
#include "school/tables/lists/TableDor_InfoMedicale.enregistrement.h"
#include "school/tables/lists/TableDor_Modalite.enregistrement.h"
#include "school/tables/people/TableDor_Personnel.enregistrement.h"
#include "school/tables/core/Type_TravailAFaire.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Professeur.enregistrement.h"
#include "school/tables/lists/TableDor_Site.enregistrement.h"
#include "school/tables/lists/TableDor_Statut.enregistrement.h"
#include "school/tables/lists/TableDor_SymptomeMedical.enregistrement.h"
#include "school/tables/people/TableDor_Etablissement.enregistrement.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"
#include "school/tables/parameters/Type_EtablissementBase.h"
#include "school/tables/core/Type_PrecisionDroit.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

// A student's link to one of its guardians (school/tables/people/TableDor_RelationEleveResponsable.h).
struct TypeRelationEleveResponsable;
// A guardian (school/tables/people/TableDor_Responsable.h) and an inspector
// (school/tables/people/TableDor_InspecteurPedagogique.h).
struct TypeResponsable;
struct TypeInspecteurPedagogique;
// A letter template (school/tables/communication/TableDor_LettreType.h).
struct TypeLettreTypeCP;
// An SMS template (school/tables/life/TableDor_SMSType.h).
struct TypeSMSTypeCP;
// A calendar period (school/tables/timetable/TableDor_PeriodeCalendrier.h).
struct TypePeriodeCalendrier;
// A subject relaxation (school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h).
struct TypeRelationAssouplissementMatiereRessource;
// A national subject (school/tables/teaching/TableDor_MatiereGEP.h).
struct TypeMatiereGEP;
// A course label (school/tables/timetable/TableDor_EtiquetteCours.h).
struct TypeEtiquetteCours;
// A visa on a homework-book entry (school/tables/life/TableDor_VisaCahierDeTexte.h).
struct TypeVisaCahierDeTexte;
// A reason of students' absences (school/tables/life/TableDor_MotifAbsenceEleve.h).
struct TypeMotifAbsenceEleve;
// A motive of resource absences (school/tables/life/TableDor_MotifAbsenceRessource.h).
struct TypeMotifAbsenceRessource;
// A lateness motif (school/tables/life/TableDor_MotifRetard.h).
struct TypeMotifRetard;
// discipline: the natures of punishments and sanctions, the dossiers' actors, places and subjects
// (school/tables/life/TableDor_NaturePunition.h and its neighbours).
struct TypeNaturePunition;
struct TypeNatureSanction;
struct TypeActeurDossier;
struct TypeLieuDossier;
struct TypeObjetDossier;
// A grading period (school/tables/assessment/TableDor_PeriodeNotation.h).
struct TypePeriodeNotation;
// An acquisition level, a competence pillar, a student's sub-item result
// (school/tables/assessment/TableDor_NiveauDAcquisition.h, school/tables/assessment/TableDor_PilierDeCompetence.h,
// school/tables/assessment/TableDor_RelationEleveSousItem.h).
struct TypeNiveauDAcquisition;
struct TypePilierDeCompetence;
struct TypeRelationEleveSousItem;
// The framework the reference file brings: a stage, a stage's pillar, an element, a competence,
// a sub-item (school/tables/assessment/TableDor_Palier.h and its neighbours).
struct TypePalier;
struct TypeRelationPalierPilierDeCompetence;
struct TypeElementPilierDeCompetence;
struct TypeCompetence;
struct TypeSousItem;
// Who made an alternation link (school/tables/timetable/Type_OriginesCalendrier.h).
enum TypeOrigineCreationRAPCC : Byte;
// orientation
// An orientation's cycle, a head teacher's opinion, a grid model
// (school/tables/assessment/TableDor_Orientation.h, school/tables/assessment/TableDor_AvisChefDEtablissement.h,
// school/tables/assessment/TableDor_ModeleOrientation.h).
enum TypeCycle : Byte;
struct TypeAvisChefDEtablissement;
struct TypeModeleOrientation;

struct IServicesConversionNet : virtual IInterface {
  static constexpr TGUID IID = GUID("{6E3A1C52-9B47-4D08-A3F1-2C5D7E9B0A14}");
  // IServiceCoordonnees.CreerSurModele.
  virtual Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) = 0;
  // IServiceEleveHistorique.Creer (name, first name, birth date, national number).
  virtual Cardinal CreerEleveHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                        TDateTime ADateNaissance, const String& ANumeroNational) = 0;
  // IServiceAuthentifiant.Creer.
  virtual Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) = 0;
  // IServiceVille.Creer.
  virtual Cardinal CreerVille(TBaseXi* ABase, const TypeVille& AVille) = 0;
  // IServiceVille.ModifierDepartement (the table's checked change without the service).
  virtual void ModifierDepartementVille(TBaseXi* ABase, Cardinal ANumeroVille, Cardinal ANumeroDepartement);
  // IServiceRelationEleveResponsable.CreerSurModele.
  virtual Cardinal CreerRelationEleveResponsable(TBaseXi* ABase, const TypeRelationEleveResponsable& ARelation) = 0;
  // IServiceResponsable.ModifierDestinataireInfosGenerales.
  virtual void ModifierDestinataireInfosGenerales(TBaseXi* ABase, Cardinal AResponsable, bool ADestinataire) = 0;
  // IServiceAuthentifiant.Supprimer and IServiceCoordonnees.Supprimer.
  virtual void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) = 0;
  virtual void SupprimerCoordonnees(TBaseXi* ABase, Cardinal ANumero) = 0;
  // IServiceFichierExterne.CreerEnregistrement (path relative to the genre's root, genre, size,
  // checksum).
  virtual Cardinal CreerFichierExterne(TBaseXi* ABase, const String& ACheminRelatif, Cardinal AGenre, Int64 ATaille,
                                       const String& AChecksum) = 0;

  // IServiceFiliere.Creer (genre, short label, long label).
  virtual Cardinal CreerFiliere(TBaseXi* ABase, TypeGenreFiliere AGenre, const String& ALibelleCourt,
                                const String& ALibelleLong);
  // IServiceFonctionPersonnel.CreerSurModele.
  virtual Cardinal CreerFonctionPersonnel(TBaseXi* ABase, const TypeFonctionPersonnel& AFonction);
  // IServiceFonctionProf.Creer (origin, label).
  virtual Cardinal CreerFonctionProf(TBaseXi* ABase, TypeOrigineCreationFonctionProf AOrigine, const String& ALibelle);
  // IServiceGenreEtablissement.Creer and IServiceGrade.Creer (label).
  virtual Cardinal CreerGenreEtablissement(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerGrade(TBaseXi* ABase, const String& ALibelle);
  // IServiceGroupe.Creer (name, created by the timetabling product, updated from it).
  virtual Cardinal CreerGroupe(TBaseXi* ABase, const String& ANom, bool ACreeParKRT, bool AMAJAutoDepuisKRT);
  // IServiceEtablissementBase.Creer (rank, name, national number): the establishment of that
  // name and number, then the base's establishment of that rank tied to it.
  virtual Cardinal CreerEtablissementBase(TBaseXi* ABase, TypeRangEtablissement ARang, const String& ANom,
                                          const String& ANumeroRNE);
  // IServiceEtablissement.CreerSurModele (the record as given, without address) and
  // .ModifierCoordonnees (the establishment's address set from those coordinates): the
  // establishment of an older base's identity. Without the services, the table's checked
  // creation, and "Service non recensé" for the address.
  virtual Cardinal CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement);
  virtual void ModifierCoordonneesEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement& ACoordonnees);
  // IServiceEtablissement.ModifierUtilisation: the establishment's uses replaced. Without the
  // services, the table's checked change.
  virtual void ModifierUtilisationEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                                const TypeUtilisationsEtablissement& AUtilisation);
  // IServiceInternetRelationActualitePublic.AjouterPublicAActualite and
  // IServiceInternetRelationEvenementPublic.AjouterPublicAEvenement: one audience (its genre and
  // article) added to a news item or an event, the link's number answered. Without the services,
  // "Service non recensé".
  virtual Cardinal AjouterPublicAActualite(TBaseXi* ABase, TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                                           Cardinal ANumeroActualite);
  virtual Cardinal AjouterPublicAEvenement(TBaseXi* ABase, TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                                           Cardinal ANumeroEvenement);
  // IServiceRelationRessourceEleveDor.CreerAvecDates: a student's membership of a class or group
  // over those dates. Without the services, the table's checked creation.
  virtual Cardinal CreerRelationRessourceEleveAvecDates(TBaseXi* ABase, Cardinal ANumeroRessource,
                                                        TypeGenreRessource AGenreRessource, Cardinal ANumeroEleve,
                                                        TDateTime ADateDebut, TDateTime ADateFin);
  // IServiceMaquetteReleve.Creer (label): a report template of the table's defaults.
  virtual Cardinal CreerMaquetteReleve(TBaseXi* ABase, const String& ALibelle);
  // IServiceMatiere.Creer (label, code, meta-subject, colour; without default sub-subjects nor
  // constraints) and IServiceStatut.Creer (label, status, origin).
  virtual Cardinal CreerMatiere(TBaseXi* ABase, const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere,
                                Integer ACouleur);
  virtual Cardinal CreerStatut(TBaseXi* ABase, const String& ALibelle, TypeStatutProfesseur AStatut,
                               TypeOrigineCreationStatutProfesseur AOrigine);
  // IServiceProfesseur.CreerAvecInfosCompletAvecAuthEtContraintesDef with every field of the
  // record (its login records and constraints made by the service), then the teacher's
  // EstExtrait written as the record has it; raises "Service non recensé" without the service.
  virtual Cardinal CreerProfesseur(TBaseXi* ABase, const TypeProfesseur& AProfesseur);
  // IServiceProfesseur.ModifierSurModeleAvecCoordonneesEtAuthentifiant and
  // .ModifierSurModeleAvecAuthentifiant: teacher ANumero rewritten from the record, with that
  // address (the first form) and its own login record, the login's date not refreshed; raise
  // "Service non recensé" without the service.
  virtual void ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(TBaseXi* ABase, Cardinal ANumero,
                                                                          const TypeProfesseur& AProfesseur,
                                                                          const TypeCoordonnees& ACoordonnees,
                                                                          const TypeAuthentifiant& AAuthentifiant);
  virtual void ModifierProfesseurSurModeleAvecAuthentifiant(TBaseXi* ABase, Cardinal ANumero,
                                                             const TypeProfesseur& AProfesseur,
                                                             const TypeAuthentifiant& AAuthentifiant);
  // IServiceInspecteurPedagogique.Creer (name, first name) and IServiceProfesseurHistorique.Creer
  // (name, first name, civility); raise "Service non recensé" without the service.
  virtual Cardinal CreerInspecteurPedagogique(TBaseXi* ABase, const String& ANom, const String& APrenom);
  // The staff of this product's older bases: IServiceInspecteurPedagogique.CreerSurModele (the
  // inspector as given), IServiceFonctionEntreprise.Creer (name) and
  // IServiceResponsable.CreerAvecInfosComplet (the guardian's names, situation, civility,
  // profession, IdPrv, delegate and general-information flags and child counts as the record has
  // them, its address, its own and its workspace login records). Raise "Service non recensé"
  // without the service.
  virtual Cardinal CreerInspecteurPedagogiqueSurModele(TBaseXi* ABase, const TypeInspecteurPedagogique& AInspecteur);
  virtual Cardinal CreerFonctionEntreprise(TBaseXi* ABase, const String& ANom);
  virtual Cardinal CreerResponsableAvecInfosComplet(TBaseXi* ABase, const TypeResponsable& AResponsable,
                                                    const TypeCoordonnees& ACoordonnees,
                                                    const TypeAuthentifiant& AAuthentifiant,
                                                    const TypeAuthentifiant& AAuthentifiantENT);
  virtual Cardinal CreerProfesseurHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                             Cardinal ANumeroCivilite);
  // IServiceDepartement.Creer (code, label), IServiceZone.Creer (label) and
  // IServiceRegimeEleve.Creer (long label, meals, boarding).
  virtual Cardinal CreerDepartement(TBaseXi* ABase, const String& ACode, const String& ALibelle);
  virtual Cardinal CreerZone(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerRegimeEleve(TBaseXi* ABase, const String& ALibelleLong, TypeRepasEleve AGenreRegime,
                                    bool AInternat);
  // IServiceRegimeSortie.Creer (code, description): the default exit regime of the built-in
  // articles' manager.
  virtual Cardinal CreerRegimeSortie(TBaseXi* ABase, const String& ACode, const String& ADescription);
  // IServiceClassePrev.Creer {1D6ADE98-2A76-47D4-A57C-DDB47125A0EB} (name): the built-in forecast
  // class of the built-in articles' manager. Without the services layer, "Service non recensé".
  virtual Cardinal CreerClassePrev(TBaseXi* ABase, const String& ANom);

  // The civilities, the classes and the history classes (their built-in articles and the older
  // classes that had left): IServiceCivilite.ModifierOrigineCreation and .CreerSurModele,
  // IServiceClasse.Creer (name, the built-in empty class) and IServiceClasseHistorique.Creer
  // (name, level).
  virtual void ModifierOrigineCreationCivilite(TBaseXi* ABase, Cardinal ANumero,
                                               TypeOrigineCreationCivilite AOrigine) = 0;
  virtual Cardinal CreerCivilite(TBaseXi* ABase, const TypeCivilite& ACivilite) = 0;
  virtual Cardinal CreerClasse(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut) = 0;
  virtual Cardinal CreerClasseHistorique(TBaseXi* ABase, const String& ANom, Cardinal ANumeroNiveau) = 0;

  // IServicePrecisionDroit.Creer (kind, to whom, on what): the course-deletion rights of the
  // timetabling product's owner teachers. Without the services layer, "Service non recensé".
  virtual Cardinal CreerPrecisionDroit(TBaseXi* ABase, TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                                       const TypePrecisionDroitSur& ASur);

  // The letter templates (the built-in templates' manager, the older templates):
  // IServiceLettreType.Creer, the template as given with its model file ANomFichier, whose
  // content is AContenu, registered as its external file; IServiceFichierExterne.
  // ModifierEnregistrement, the external file described again from AContenu (true when done).
  // Without the services layer, "Service non recensé".
  virtual Cardinal CreerLettreType(TBaseXi* ABase, const TypeLettreTypeCP& ALettreType, const String& ANomFichier,
                                   const TBytes& AContenu);
  virtual bool ModifierFichierExterne(TBaseXi* ABase, Cardinal ANumeroFichierExterne, const TBytes& AContenu);
  // The news categories (their built-in articles' manager): IServiceInternetCategorie.Creer
  // (name, with answer, published) and .CreerImage (the category's picture, a JPEG image).
  // Without the services layer, "Service non recensé".
  virtual Cardinal CreerInternetCategorie(TBaseXi* ABase, const String& ANom, bool AAvecReponse, bool APubliee);
  virtual void CreerImageInternetCategorie(TBaseXi* ABase, Cardinal ANumeroCategorie, const TBytes& AImage);
  // The web spaces' settings tree (its default nodes' manager): IServicePublicationSurInternet.
  // Creer (parent's ident, name, index, type, value, rank, published), the value, rank and flag
  // being the node's defaults too. Without the services layer, "Service non recensé".
  virtual Cardinal CreerPublicationSurInternet(TBaseXi* ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                               TypeHttpVariable ATypeVariable, const String& AValeur,
                                               Cardinal ARangPublication, bool APublie);
  // The medical items and symptoms (their built-in articles' managers):
  // IServiceInfoMedicale.CreerSurModele and .ModifierOrigineCreation, IServiceSymptomeMedical.Creer
  // (label); without the services, the tables' checked operations.
  virtual Cardinal CreerInfoMedicale(TBaseXi* ABase, const TypeInfoMedicale& AInfoMedicale);
  virtual void ModifierOrigineCreationInfoMedicale(TBaseXi* ABase, Cardinal ANumero,
                                                   TypeOrigineCreationInfoMedicale AOrigine);
  virtual Cardinal CreerSymptomeMedical(TBaseXi* ABase, const String& ALibelle);

  // The rooms and sites (their built-in articles' managers): IServiceSalle.Creer (name), the
  // room with an empty name, and IServiceSite.CreerSurModele, the main site. Without the
  // services layer, "Service non recensé".
  virtual Cardinal CreerSalle(TBaseXi* ABase, const String& ANom);
  virtual Cardinal CreerSite(TBaseXi* ABase, const TypeSite& ASite);
  // The staff (their built-in members' manager): IServicePersonnel.Creer (name, first name) and
  // .ModifierFonction (member, function). Without the services layer, "Service non recensé".
  virtual Cardinal CreerPersonnel(TBaseXi* ABase, const String& ANom, const String& APrenom);
  virtual void ModifierFonctionPersonnel(TBaseXi* ABase, Cardinal ANumeroPersonnel, Cardinal ANumeroFonction);
  // The council participants of the timetabling product's older bases: IServicePersonnel.
  // CreerEntierement (the record's origin, names, civility, function, address, rights and flags)
  // and .SupprimerTableau going on past a refusal. Without the services layer, "Service non
  // recensé".
  virtual Cardinal CreerPersonnelEntierement(TBaseXi* ABase, const TypePersonnel& APersonnel);
  virtual void SupprimerPersonnels(TBaseXi* ABase, const TCardinalDynArray& ANumerosPersonnels);
  // The staff member convoked as president (GCC_President) of the class council held as the course
  // of ident AIdentCours: IServiceConvocationConseil.CreerObligatoire. Raises when the course or
  // its council is missing; without the services layer, "Service non recensé".
  virtual void ConvoquerPresidentConseilDeCours(TBaseXi* ABase, Cardinal AIdentCours, Cardinal ANumeroPersonnel);
  // The calendar periods (their built-in articles' manager): IServicePeriodeCalendrier.Creer,
  // the period as given. Without the services layer, "Service non recensé".
  virtual Cardinal CreerPeriodeCalendrier(TBaseXi* ABase, const TypePeriodeCalendrier& APeriode);
  // The meta-subjects and levels (their built-in articles' managers): IServiceMetaMatiere.Creer
  // (label, long label, competence pillar) and IServiceNiveau.Creer (label); without the
  // services, the tables' checked creations.
  virtual Cardinal CreerMetaMatiere(TBaseXi* ABase, const String& ALibelle, const String& ALibelleLong,
                                    Cardinal ANumeroPilierDeCompetence);
  virtual Cardinal CreerNiveau(TBaseXi* ABase, const String& ALibelle);
  // The courses of this product's older bases, linked once the whole base is read:
  // IServiceRelationCoursRessource.Creer (course, resource, genre) and .CreerPourLibelleSalle
  // (course, room label). Without the services layer, "Service non recensé".
  virtual Cardinal CreerRelationCoursRessource(TBaseXi* ABase, Cardinal ACours, Cardinal ARessource,
                                               TypeGenreRessource AGenre);
  virtual void CreerRelationCoursPourLibelleSalle(TBaseXi* ABase, Cardinal ACours, const String& ALibelleSalle);
  // The cancellations of this product's older bases made for a class council:
  // IServiceRelationCoursEtiquette.EtiqueterCoursPourConseilSiPasDeja (course, weeks). Without
  // the services layer, "Service non recensé".
  virtual void EtiqueterCoursPourConseilSiPasDeja(TBaseXi* ABase, Cardinal ACours, const TypeDomaine& ADomaine);
  // The reset logins of this product's older teachers made anew: IServiceAuthentifiant.Modifier
  // (record, the record as given, the date kept). Without the services layer, "Service non
  // recensé".
  virtual void ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant);

  // The built-in weightings, contract, alternations, natures of post and disciplinary poles
  // (their built-in articles' managers): IServicePonderation.Creer (numerator, denominator, from
  // the national staff export), IServiceContrat.Creer (code), IServiceAlternance.Creer (origin,
  // code, numerator, frequencies, weeks), IServiceNatureSupport.Creer and
  // IServicePoleDisciplinaire.Creer (label). Without the services, the tables' checked creations
  // of a record of the table's defaults with those values.
  virtual Cardinal CreerPonderation(TBaseXi* ABase, Double ANumerateur, Double ADenominateur, bool ADepuisSTSWEB);
  virtual Cardinal CreerContrat(TBaseXi* ABase, const String& ACode);
  virtual Cardinal CreerAlternance(TBaseXi* ABase, TypeOrigineCreationAlternance AOrigine, const String& ACode,
                                   Cardinal ANumerateur, const TypeChoixFrequencePlace& AChoixFrequence,
                                   const TypeDomaine& ADomaine);
  virtual Cardinal CreerNatureSupport(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerPoleDisciplinaire(TBaseXi* ABase, const String& ALibelle);
  // The report cards' and mark sheets' templates, exams, mentions and absence sequences (their
  // built-in articles' managers): IServiceBulletin.Creer (name), IServiceExamenScolaire.Creer
  // (origin, abbreviation, short, long and option labels) and .ModifierOrigineCreation,
  // IServiceMention.Creer (label), IServiceSequenceAbsence.Creer (code, start and end as "08H00"
  // texts, genre). The exams default to the table's checked operations; the others, whose
  // tables this layer does not reach, raise "Service non recensé" without the services layer.
  virtual Cardinal CreerBulletin(TBaseXi* ABase, const String& ANom);
  virtual Cardinal CreerExamenScolaire(TBaseXi* ABase, TypeOrigineCreationExamenScolaire AOrigine,
                                       const String& AAbreviation, const String& ALibelleCourt,
                                       const String& ALibelleLong, const String& ALibelleOption);
  virtual void ModifierOrigineCreationExamenScolaire(TBaseXi* ABase, Cardinal ANumero,
                                                     TypeOrigineCreationExamenScolaire AOrigine);
  virtual Cardinal CreerMention(TBaseXi* ABase, const String& ALibelle);
  // The built-in grading periods and the mock exams' level links (their built-in articles'
  // managers): IServicePeriodeNotation.Creer (label, abbreviation, rhythm and ranks, modifiable),
  // IServicePeriodeNotation.ModifierLibelle, IServiceRelationNiveauPeriodeNotation.Creer (period,
  // level); on a base whose list lacks those services, the tables' checked operations. Without
  // the services layer, "Service non recensé".
  virtual Cardinal CreerPeriodeNotation(TBaseXi* ABase, const TypePeriodeNotation& APeriode);
  virtual void ModifierLibellePeriodeNotation(TBaseXi* ABase, Cardinal ANumero, const String& ALibelle);
  virtual Cardinal CreerRelationNiveauPeriodeNotation(TBaseXi* ABase, Cardinal ANumeroPeriode, Cardinal ANumeroNiveau);
  virtual Cardinal CreerSequenceAbsence(TBaseXi* ABase, const String& ACode, const String& AChaineHeureDebut,
                                        const String& AChaineHeureFin, Byte AGenre);

  // The course labels, modalities, modes and homework models (their built-in articles'
  // managers): IServiceLibelleCours.Creer (label), IServiceModalite.Creer (national modality,
  // origin, code, label), IServiceModaliteAffectation.Creer and IServiceModaliteService.Creer
  // (label), IServiceModeleTravailAFaire.Creer (teacher, label, kind); without the services, the
  // tables' checked creations.
  virtual Cardinal CreerLibelleCours(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerModalite(TBaseXi* ABase, Cardinal ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigine,
                                 const String& ACode, const String& ALibelle);
  virtual Cardinal CreerModaliteAffectation(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerModaliteService(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerModeleTravailAFaire(TBaseXi* ABase, Cardinal ANumeroProfesseur, const String& ALibelle,
                                            TypeGenreTravailAFaire AGenreTAF);
  // The empty class part and the empty relaxation (their built-in articles' managers):
  // IServicePartieDeClasse.Creer (name, class, partition, with the part's relations), without the
  // services the table's checked creation (a part of the empty class has no relations to make);
  // IServiceRelationAssouplissementMatiereRessource.CreerSurModele, "Service non recensé" without
  // the services layer.
  virtual Cardinal CreerPartieDeClasse(TBaseXi* ABase, const String& ANom, Cardinal ANumeroClasse,
                                       Cardinal ANumeroPartition, bool AOptionsCreerRelations);
  virtual Cardinal CreerRelationAssouplissementMatiereRessource(
      TBaseXi* ABase, const TypeRelationAssouplissementMatiereRessource& ARelation);
  // The SCONET codes of this product's older subjects, linked once the whole base is read:
  // IServiceMatiereGEP.CreerSurModele (the national subject as given) and
  // IServiceRelationMatiereMatiereGEP.Creer (subject, national subject, its national code and
  // key). Without the services layer, "Service non recensé".
  virtual Cardinal CreerMatiereGEP(TBaseXi* ABase, const TypeMatiereGEP& AMatiereGEP);
  virtual Cardinal CreerRelationMatiereMatiereGEP(TBaseXi* ABase, Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP,
                                                  const String& ACodeMatiereGEP, const String& AMatriculeMatiereGEP);
  // The built-in alternation links (their built-in articles' manager):
  // IServiceRelationAlternancePeriodeCalendrierCalendrier.Creer (origin, alternation, period,
  // calendar) and .CreerAnnuellesCalendrier (calendar, 0 for the links without calendar). Without
  // the services layer, "Service non recensé".
  virtual Cardinal CreerRelationAlternancePeriodeCalendrierCalendrier(TBaseXi* ABase, TypeOrigineCreationRAPCC AOrigine,
                                                                      Cardinal ANumeroAlternance,
                                                                      Cardinal ANumeroPeriodeCalendrier,
                                                                      Cardinal ANumeroCalendrier);
  virtual void CreerAnnuellesCalendrier(TBaseXi* ABase, Cardinal ANumeroCalendrier);
  // The staff of an older base linked to its classes once it is read:
  // IServiceRelationPersonnelRessource.AffecterLesResourcesAuPersonnel (resources, genre, member,
  // OOT_ContinuerSiErreur); raises when the service refuses. Without the services layer,
  // "Service non recensé".
  virtual void AffecterLesResourcesAuPersonnel(TBaseXi* ABase, const TCardinalDynArray& ARessources,
                                               TypeGenreRessource AGenre, Cardinal ANumeroPersonnel);
  // The built-in course labels (their built-in articles' manager) and the labels an older base's
  // conversion recognised, deleted once it is read: IServiceEtiquetteCours.CreerSurModele (the
  // label as given), .ModifierRaison (label, reason) and .Supprimer (label, with the labels by
  // week that carry it). Without the services layer, "Service non recensé".
  virtual Cardinal CreerEtiquetteCours(TBaseXi* ABase, const TypeEtiquetteCours& AEtiquette);
  virtual void ModifierRaisonEtiquetteCours(TBaseXi* ABase, Cardinal ANumero, const String& ARaison);
  virtual void SupprimerEtiquetteCours(TBaseXi* ABase, Cardinal ANumero);
  // The homework book of an older base (the built-in categories' manager; the entries that held
  // their title, text and visa): IServiceCategorieCahierDeTexte.Creer (label),
  // IServiceContenuDeCours.CreerDeCahierDeTexte (entry, category (0 allowed), title, text: the
  // lesson content and its link to the entry) and IServiceVisaCahierDeTexte.CreerSurModele (the
  // visa as given). Without the services layer, "Service non recensé".
  virtual Cardinal CreerCategorieCahierDeTexte(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerContenuDeCahierDeTexte(TBaseXi* ABase, Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie,
                                               const String& ATitre, const String& ALibelle);
  virtual Cardinal CreerVisaCahierDeTexte(TBaseXi* ABase, const TypeVisaCahierDeTexte& AVisa);
  // The built-in reasons of students' absences (their built-in articles' manager):
  // IServiceMotifAbsenceEleve.CreerSurModele (the reason as given) when the base's list holds it,
  // the table's checked creation otherwise. Without the services layer, "Service non recensé".
  virtual Cardinal CreerMotifAbsenceEleve(TBaseXi* ABase, const TypeMotifAbsenceEleve& AMotif);
  // The built-in motives of resource absences (their built-in articles' manager):
  // IServiceMotifAbsenceRessource.CreerSurModele (the motive as given) when the base's list holds
  // it, the table's checked creation otherwise. Without the services layer, "Service non recensé".
  virtual Cardinal CreerMotifAbsenceRessource(TBaseXi* ABase, const TypeMotifAbsenceRessource& AMotif);
  // The built-in lateness motifs (their built-in articles' manager): IServiceMotifRetard.CreerSurModele
  // (the motif as given) when the base's list holds it, the table's checked creation otherwise.
  // Without the services layer, "Service non recensé".
  virtual Cardinal CreerMotifRetard(TBaseXi* ABase, const TypeMotifRetard& AMotif);
  // The built-in SMS templates (their built-in articles' manager): IServiceSMSType.Creer (origin,
  // kind of recipient, category, title, text, products and visibility of the template given);
  // the services layer makes it by the table's checked creation. Without the services layer,
  // "Service non recensé".
  virtual Cardinal CreerSMSType(TBaseXi* ABase, const TypeSMSTypeCP& ASMSType);
  // An older base's homework joined to its entry: IServiceRelationCahierDeTexteElement.Creer
  // (entry, genre, element), the element placed last among the entry's elements of its genre.
  // Without the services layer, "Service non recensé".
  virtual Cardinal CreerRelationCahierDeTexteElement(TBaseXi* ABase, Cardinal ANumeroCahierDeTexte,
                                                     TypeGenreElementCDT AGenre, Cardinal ANumeroElement);
  // A teacher-edition base's test marked as changed by the teacher (or not):
  // IServiceDevoir.ModifierModificationClient. Without the services layer, "Service non recensé".
  virtual void ModifierModificationClientDevoir(TBaseXi* ABase, Cardinal ANumeroDevoir, bool AModificationClient);
  // The competence framework and its results while an older base is rebuilt on it (the built-in
  // acquisition levels, the pillars' conversion placeholder, the class and student links and
  // results the conversions make or change): IServiceNiveauDAcquisition.CreerSurModele,
  // IServicePilierDeCompetence.Creer, IServiceRelationClassePilierDeCompetence.Creer (class,
  // pillar, stage), IServiceRelationElevePilierDeCompetence.Creer (student, pillar, stage,
  // service) and .ModifierNiveauDAcquisition, .ModifierService,
  // IServiceRelationEleveCompetence.ModifierNiveauDAcquisition and .ModifierDateEvaluation,
  // IServiceRelationEleveSousItem.Creer (the result as given); the services layer makes them by
  // the tables' checked operations. Without the services layer, "Service non recensé".
  virtual Cardinal CreerNiveauDAcquisition(TBaseXi* ABase, const TypeNiveauDAcquisition& ANiveau);
  // IServiceNiveauDAcquisition.ModifierActifPour: the validations a level serves (bit 0
  // evaluations, 1 items, 2 competences), when an older code's conversion uses it for another.
  virtual void ModifierActifPourNiveauDAcquisition(TBaseXi* ABase, Cardinal ANumero, Byte AActifPour);
  virtual Cardinal CreerPilierDeCompetence(TBaseXi* ABase, const TypePilierDeCompetence& APilier);
  virtual Cardinal CreerRelationClassePilierDeCompetence(TBaseXi* ABase, Cardinal ANumeroClasse, Cardinal ANumeroPilier,
                                                         Cardinal ANumeroPalier);
  virtual Cardinal CreerRelationElevePilierDeCompetence(TBaseXi* ABase, Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                        Cardinal ANumeroPalier, Cardinal ANumeroService);
  virtual void ModifierNiveauDAcquisitionRelationElevePilier(TBaseXi* ABase, Cardinal ANumero, Cardinal ANiveau);
  virtual void ModifierServiceRelationElevePilier(TBaseXi* ABase, Cardinal ANumero, Cardinal ANumeroService);
  virtual void ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero, Cardinal ANiveau);
  virtual void ModifierDateEvaluationRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero, TDateTime ADate);
  virtual Cardinal CreerRelationEleveSousItem(TBaseXi* ABase, const TypeRelationEleveSousItem& ARelation);
  // A pillar an older base's conversion removes once it is read (IServicePilierDeCompetence.Supprimer),
  // journalled for ARaison after a copy of the base's file as read, nothing deleted without that
  // copy: whether it was deleted. Without the services layer, "Service non recensé".
  virtual bool SupprimerPilierDeCompetenceApresChargement(TBaseXi* ABase, Cardinal ANumero, const String& ARaison);
  // The competence framework as the reference file's import makes and refreshes it:
  // IServicePalier.CreerSurModele, .Modifier (the stage as given) and .EchangerOrdre;
  // IServicePilierDeCompetence.ModifierCode, .ModifierLibelle and .ModifierLibelleCourt (one call
  // here), .ModifierOrdre; IServiceRelationPalierPilierDeCompetence.Creer, .Modifier (the link as
  // given) and .ModifierAvecSousItems; IServiceElementPilierDeCompetence.CreerSurModele,
  // .ModifierLibelle and .ModifierPalier; IServiceCompetence.CreerSurModele and .ModifierSurModele;
  // IServiceSousItem.CreerSurModele and .Modifier. On a base whose list lacks those services, the
  // tables' checked operations. Without the services layer, "Service non recensé".
  virtual Cardinal CreerPalier(TBaseXi* ABase, const TypePalier& APalier);
  virtual void ModifierPalier(TBaseXi* ABase, Cardinal ANumero, const TypePalier& APalier);
  virtual void EchangerOrdrePaliers(TBaseXi* ABase, Cardinal ANumero1, Cardinal ANumero2);
  virtual void ModifierCodeEtLibellesPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, const String& ACode,
                                                        const String& ALibelle, const String& ALibelleCourt);
  virtual void ModifierOrdrePilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, Integer AOrdre);
  virtual Cardinal CreerRelationPalierPilierDeCompetence(TBaseXi* ABase, const TypeRelationPalierPilierDeCompetence& ARelation);
  virtual void ModifierRelationPalierPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                        const TypeRelationPalierPilierDeCompetence& ARelation);
  virtual void ModifierAvecSousItemsRelationPalierPilier(TBaseXi* ABase, Cardinal ANumero, bool AAvecSousItems);
  virtual Cardinal CreerElementPilierDeCompetence(TBaseXi* ABase, const TypeElementPilierDeCompetence& AElement);
  virtual void ModifierLibelleElementPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, const String& ALibelle);
  virtual void ModifierPalierElementPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, Cardinal ANumeroPalier);
  virtual Cardinal CreerCompetence(TBaseXi* ABase, const TypeCompetence& ACompetence);
  virtual void ModifierCompetence(TBaseXi* ABase, Cardinal ANumero, const TypeCompetence& ACompetence);
  virtual Cardinal CreerSousItem(TBaseXi* ABase, const TypeSousItem& ASousItem);
  virtual void ModifierSousItem(TBaseXi* ABase, Cardinal ANumero, const TypeSousItem& ASousItem);
  // An article of the framework (ANomStocke: "PALIER", "PILIERDECOMPETENCE",
  // "RELATIONPALIERPILIERDECOMPETENCE", "ELEMENTPILIERDECOMPETENCE", "COMPETENCE" or "SOUSITEM")
  // that a conversion removes once the base is read (the Supprimer of its service), as
  // SupprimerPilierDeCompetenceApresChargement: journalled for ARaison after a copy of the base's
  // file as read, nothing deleted without that copy; whether it was deleted. Another name raises.
  // Without the services layer, "Service non recensé".
  virtual bool SupprimerReferentielApresChargement(TBaseXi* ABase, const String& ANomStocke, Cardinal ANumero,
                                                   const String& ARaison);
  // discipline
  // The natures of punishments and sanctions, the dossiers' actors, places and subjects (their
  // built-in articles' managers) and the postponements that older executions name by their date:
  // IServiceNaturePunition.Creer and IServiceNatureSanction.Creer (label and kind of the record),
  // IServiceActeurDossier.Creer and .Modifier, IServiceLieuDossier.CreerSurModele and
  // .ModifierSurModele, IServiceObjetDossier.Creer and .Modifier (the record as given),
  // IServiceReportPunition.Creer (the date); on a base whose list lacks those services, the
  // tables' checked operations. Without the services layer, "Service non recensé".
  virtual Cardinal CreerNaturePunition(TBaseXi* ABase, const TypeNaturePunition& ANature);
  virtual Cardinal CreerNatureSanction(TBaseXi* ABase, const TypeNatureSanction& ANature);
  virtual Cardinal CreerActeurDossier(TBaseXi* ABase, const TypeActeurDossier& AActeur);
  virtual void ModifierActeurDossier(TBaseXi* ABase, Cardinal ANumero, const TypeActeurDossier& AActeur);
  virtual Cardinal CreerLieuDossier(TBaseXi* ABase, const TypeLieuDossier& ALieu);
  virtual void ModifierLieuDossier(TBaseXi* ABase, Cardinal ANumero, const TypeLieuDossier& ALieu);
  virtual Cardinal CreerObjetDossier(TBaseXi* ABase, const TypeObjetDossier& AObjet);
  virtual void ModifierObjetDossier(TBaseXi* ABase, Cardinal ANumero, const TypeObjetDossier& AObjet);
  virtual Cardinal CreerReportPunition(TBaseXi* ABase, TDateTime ADateReport);

  // orientation
  // The orientation catalogue of "Orientations.xml" and the built-in opinions and grid models
  // (their built-in articles' managers): IServiceOrientation.Creer (label, cycle),
  // IServiceSpecialite.Creer (label, orientation), IServiceOption.Creer (three labels),
  // IServiceRelationSpecialiteOption.Creer (option, speciality),
  // IServiceRelationOrientationNiveau.Creer (orientation, level, nature 0 allowed),
  // IServiceAvisOrientation.Creer (label),
  // IServiceAvisChefDEtablissement.CreerSurModele (the opinion as given),
  // IServiceModeleOrientation.Creer (label: the table's default columns) and .CreerSurModele (the
  // model as given). Where the base's list lacks the service, the table's checked creation
  // (school/stored/assessment/OperationsOrientation.h). Without the services layer, "Service non
  // recensé".
  virtual Cardinal CreerOrientation(TBaseXi* ABase, const String& ALibelle, TypeCycle ACycle);
  virtual Cardinal CreerSpecialite(TBaseXi* ABase, const String& ALibelle, Cardinal ANumeroOrientation);
  virtual Cardinal CreerOption(TBaseXi* ABase, const String& AOption1, const String& AOption2, const String& AOption3);
  virtual Cardinal CreerRelationSpecialiteOption(TBaseXi* ABase, Cardinal ANumeroOption, Cardinal ANumeroSpecialite);
  virtual Cardinal CreerRelationOrientationNiveau(TBaseXi* ABase, Cardinal ANumeroOrientation, Cardinal ANumeroNiveau,
                                                  Cardinal ANumeroNature);
  virtual Cardinal CreerAvisOrientation(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerAvisChefDEtablissement(TBaseXi* ABase, const TypeAvisChefDEtablissement& AAvis);
  virtual Cardinal CreerModeleOrientation(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerModeleOrientationSurModele(TBaseXi* ABase, const TypeModeleOrientation& AModele);
  // diplomas, natures, sectors, councils
  // The built-in orientation natures and the example sectors (their managers): IServiceNature.Creer
  // and IServiceSecteurDActivite.Creer (label). The built-in exams' papers (their manager):
  // IServiceRelationExamenScolaireMetaMatiere.AjouterMetaMatiereALExamenScolaire (meta-subject,
  // exam, order, code, coefficient, not computed, optional), the exam's link of that meta-subject
  // changed when it has one. The diploma records of an older base: IServiceInfosBrevetEleve.Creer
  // (student, stage, student-pillar result, 0 allowed) and .ModifierAvisChefDEtablissement (record,
  // head teacher's opinion, 0 allowed). On a base whose list lacks those services, the tables'
  // checked operations. Without the services layer, "Service non recensé".
  virtual Cardinal CreerNature(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerSecteurDActivite(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal AjouterMetaMatiereALExamenScolaire(TBaseXi* ABase, Cardinal ANumeroMetaMatiere,
                                                      Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
                                                      const String& ACodeEpreuve, Word ACoefficient, bool ANonCalculee,
                                                      bool AFacultatif);
  virtual Cardinal CreerInfosBrevetEleve(TBaseXi* ABase, Cardinal ANumeroEleve, Cardinal ANumeroPalier,
                                         Cardinal ANumeroRelationElevePilier);
  virtual void ModifierAvisChefDEtablissement(TBaseXi* ABase, Cardinal ANumeroInfosBrevetEleve,
                                              Cardinal ANumeroAvisChefDEtablissement);


  // internships and meetings: the built-in internship kinds (IServiceTypeDeStage.Creer, label),
  // the date ranges of an older base's internships and sessions (the tables' checked creations,
  // their services not built), the teachers of the oldest internships
  // (IServiceRelationStageProfesseur.Creer: internship, teacher), the subject links of the
  // timetabling product's older meetings (IServiceRelationRencontreMatiere.CreerSurModele), and
  // the grouped-subject links of the students of an oldest base's exams
  // (IServiceRelationMetaMatiereEleve.CreerTableauPourTableauEleve with OOT_ContinuerSiErreur,
  // its result not examined). On a base whose list lacks those services, the tables' checked
  // creations; the last raises "Service non recensé" without its service. Without the services
  // layer, "Service non recensé".
  virtual Cardinal CreerTypeDeStage(TBaseXi* ABase, const String& ALibelle);
  virtual Cardinal CreerDatesStage(TBaseXi* ABase, Cardinal ANumeroStage, TDateTime ADateDebut, TDateTime ADateFin);
  virtual Cardinal CreerDatesSession(TBaseXi* ABase, Cardinal ANumeroSession, TDateTime ADateDebut, TDateTime ADateFin);
  virtual Cardinal CreerRelationStageProfesseur(TBaseXi* ABase, Cardinal ANumeroStage, Cardinal ANumeroProfesseur);
  virtual Cardinal CreerRelationRencontreMatiere(TBaseXi* ABase, Cardinal ANumeroRencontre, Cardinal ANumeroMatiere,
                                                 Cardinal ANumeroMatiereUtilisateur);
  virtual void CreerRelationsMetaMatiereEleves(TBaseXi* ABase, const TCardinalDynArray& AEleves,
                                               Cardinal ANumeroMetaMatiere, Cardinal ANumeroMatiere);
};

// The published services; nil when none is published.
TRef<IServicesConversionNet> GetServicesConversionNet();

// The base's table; raises "Table absente" when the base has no such table.
template <class TTable>
TTable& TableDeLaBase(TBaseXi* ABase) {
  TTable* LTable = ABase ? ABase->ChercherTable<TTable>() : nullptr;
  if (!LTable) throw Exception(u"Table absente " + String(TTable::Classe().NomClasse()));
  return *LTable;
}

// The table's checked creation of a new record (the table's defaults) that AFixer completes;
// raises when the base has no such table.
template <class TTable, class F>
Cardinal CreerDansTable(TBaseXi* ABase, F AFixer) {
  TTable& Table = TableDeLaBase<TTable>(ABase);
  typename TTable::TEnregistrement Enregistrement;
  Table.InitialiserContenu(Enregistrement);
  AFixer(Enregistrement);
  return Table.Creer(Enregistrement);
}

// The table's checked change of article ANumero, read then changed by AChanger; raises when the
// base has no such table or no such article.
template <class TTable, class F>
void ModifierDansTable(TBaseXi* ABase, Cardinal ANumero, F AChanger) {
  TTable& Table = TableDeLaBase<TTable>(ABase);
  typename TTable::TEnregistrement Enregistrement = Table.Lire(ANumero);
  AChanger(Enregistrement);
  Table.Modifier(ANumero, Enregistrement);
}

// A login for a kind of authentication that no login record of that kind and connection kind
// (students by default) holds; for the digital workspace GenererLoginAleatoire's; for the other
// kinds the first letter of the first name and the name, letters and
// digits only, without accents, upper case, cut so that a number can follow; then the same
// followed by 2, 3 ... up to 1000 while taken, then "Impossible de générer un identifiant
// unique.".
TypeLoginCrypte GenererLoginSelonGenre(const TXiAuthentifiant& ATable, const String& ANom, const String& APrenom,
                                       TypeGenreAuthentifiant AGenre,
                                       TypeGenreConnexion AGenreConnexion = GConnex_Eleves);
// A digital-workspace login that no login record of that kind and connection kind holds:
// 16 characters drawn by ATirage (by default from the cryptographic source: letters of both
// cases and digits), drawn again while taken, at most 1000 draws; then "Impossible de générer
// un identifiant unique.".
TypeLoginCrypte GenererLoginAleatoire(const TXiAuthentifiant& ATable, TypeGenreAuthentifiant AGenre,
                                      TypeGenreConnexion AGenreConnexion,
                                      const std::function<String()>& ATirage = nullptr);
// A password of 8 characters from the cryptographic generator (letters of both cases and
// digits, none of those easily confused).
TypeMotDePasseCrypte GenererMotDePasseSelonGenre(TypeGenreAuthentifiant AGenre);
// A staff member's or teacher's login record of that kind (or, given its connection kind, another
// person's), made through the published conversion services' CreerAuthentifiant: the login
// generated from the names, the password given or generated. Raises as the service does, and
// "IServiceAuthentifiant" when no services are published or the base has no login table.
Cardinal CreerAuthentifiantPersonnelProfs(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                          TypeGenreAuthentifiant AGenre, const TypeMotDePasseCrypte* AMotDePasse = nullptr,
                                          Boolean AMasquerMDP = false,
                                          TypeGenreConnexion AGenreConnexion = GConnex_PersonnelProfs);

}  // namespace qv
