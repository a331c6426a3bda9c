// The services that the older stored layouts call while an older base is read
// (school/stored/core/ServicesConversionNet.h), published by the services layer: a login record is
// created (and deleted) by the login-record service of the base's proxy list, which must hold it;
// an address and a history student by the base's address and former-student services when its
// list holds them. On a list without their services, the operations of towns, guardian links,
// addresses and history students go to the stand-ins given at publication, and without them
// they raise "Service non recensé", which the layouts take as a refusal.
#pragma once

#include "school/stored/core/ServicesConversionNet.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"

namespace qv {

// The service I of the base's proxy list; none when the base has no list or the list no I.
template <class I>
TRef<I> ServiceDeLaBase(TBaseXi* ABase) {
  return ServiceDeListe<I>(ABase ? ABase->Services() : nullptr);
}

// An article created by the base's service I (AAppel(service, out number)) when the list holds
// one, else by AParDefaut() (a base read before its list is made).
template <class I, class FAppel, class F>
Cardinal CreerParService(TBaseXi* ABase, FAppel AAppel, F AParDefaut) {
  const TRef<I> Service = ServiceDeLaBase<I>(ABase);
  if (!Service) return AParDefaut();
  Cardinal Numero = 0;
  AAppel(*Service.get(), Numero);
  return Numero;
}

struct IServiceAuthentifiant;
struct IServicePersonnel;

class TServicesConversionNetServices : public TObjetInterfacable, public virtual IServicesConversionNet {
  QV_INTERFACES(TObjetInterfacable, IServicesConversionNet)
 public:
  explicit TServicesConversionNetServices(TRef<IServicesConversionNet> AAutres = {});

  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) override;
  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) override;
  Cardinal CreerEleveHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                const String& ANumeroNational) override;
  Cardinal CreerVille(TBaseXi* ABase, const TypeVille& AVille) override;
  Cardinal CreerRelationEleveResponsable(TBaseXi* ABase, const TypeRelationEleveResponsable& ARelation) override;
  void ModifierDestinataireInfosGenerales(TBaseXi* ABase, Cardinal AResponsable, bool ADestinataire) override;
  // Through the base's login-record service, with its cascade.
  void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) override;
  void SupprimerCoordonnees(TBaseXi* ABase, Cardinal ANumero) override;
  // The external files' service has no creation yet: the table's checked creation.
  Cardinal CreerFichierExterne(TBaseXi* ABase, const String& ACheminRelatif, Cardinal AGenre, Int64 ATaille,
                               const String& AChecksum) override;
  // The civilities', classes' and history classes' operations go through the base's services
  // when its list holds them, else act on the real tables
  // (school/stored/people/OperationsTablesDirectes.h).
  void ModifierOrigineCreationCivilite(TBaseXi* ABase, Cardinal ANumero, TypeOrigineCreationCivilite AOrigine) override;
  Cardinal CreerCivilite(TBaseXi* ABase, const TypeCivilite& ACivilite) override;
  Cardinal CreerClasse(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut) override;
  Cardinal CreerClasseHistorique(TBaseXi* ABase, const String& ANom, Cardinal ANumeroNiveau) override;
  // Through the base's right refinements' service, which its list must hold.
  Cardinal CreerPrecisionDroit(TBaseXi* ABase, TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                               const TypePrecisionDroitSur& ASur) override;
  // Through the base's teacher service, which must be in its list.
  Cardinal CreerProfesseur(TBaseXi* ABase, const TypeProfesseur& AProfesseur) override;
  void ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(TBaseXi* ABase, Cardinal ANumero,
                                                                  const TypeProfesseur& AProfesseur,
                                                                  const TypeCoordonnees& ACoordonnees,
                                                                  const TypeAuthentifiant& AAuthentifiant) override;
  void ModifierProfesseurSurModeleAvecAuthentifiant(TBaseXi* ABase, Cardinal ANumero, const TypeProfesseur& AProfesseur,
                                                     const TypeAuthentifiant& AAuthentifiant) override;
  // The letter templates and these operations of the external files: the tables' checked
  // operations.
  Cardinal CreerLettreType(TBaseXi* ABase, const TypeLettreTypeCP& ALettreType, const String& ANomFichier,
                           const TBytes& AContenu) override;
  bool ModifierFichierExterne(TBaseXi* ABase, Cardinal ANumeroFichierExterne, const TBytes& AContenu) override;
  // Through the base's inspectors' service when its list holds it, else the stand-ins.
  Cardinal CreerInspecteurPedagogique(TBaseXi* ABase, const String& ANom, const String& APrenom) override;
  Cardinal CreerInspecteurPedagogiqueSurModele(TBaseXi* ABase, const TypeInspecteurPedagogique& AInspecteur) override;
  Cardinal CreerFonctionEntreprise(TBaseXi* ABase, const String& ANom) override;
  Cardinal CreerResponsableAvecInfosComplet(TBaseXi* ABase, const TypeResponsable& AResponsable,
                                            const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& AAuthentifiant,
                                            const TypeAuthentifiant& AAuthentifiantENT) override;
  // The former teachers' service of the base when its list holds it, else the stand-ins.
  Cardinal CreerProfesseurHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                     Cardinal ANumeroCivilite) override;
  // The news categories' service of the base when its list holds it, else the table's checked
  // operations.
  Cardinal CreerInternetCategorie(TBaseXi* ABase, const String& ANom, bool AAvecReponse, bool APubliee) override;
  void CreerImageInternetCategorie(TBaseXi* ABase, Cardinal ANumeroCategorie, const TBytes& AImage) override;
  // The settings tree's service of the base when its list holds it, else its table.
  Cardinal CreerPublicationSurInternet(TBaseXi* ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                       TypeHttpVariable ATypeVariable, const String& AValeur, Cardinal ARangPublication,
                                       bool APublie) override;
  // The reference lists' services of the base; without them, the table's checked creation.
  Cardinal CreerFonctionProf(TBaseXi* ABase, TypeOrigineCreationFonctionProf AOrigine, const String& ALibelle) override;
  Cardinal CreerGrade(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerDepartement(TBaseXi* ABase, const String& ACode, const String& ALibelle) override;
  Cardinal CreerRegimeEleve(TBaseXi* ABase, const String& ALibelleLong, TypeRepasEleve AGenreRegime,
                            bool AInternat) override;
  Cardinal CreerRegimeSortie(TBaseXi* ABase, const String& ACode, const String& ADescription) override;
  // Forecast classes have no service of their own: the table's checked creation.
  Cardinal CreerClassePrev(TBaseXi* ABase, const String& ANom) override;
  Cardinal CreerInfoMedicale(TBaseXi* ABase, const TypeInfoMedicale& AInfoMedicale) override;
  void ModifierOrigineCreationInfoMedicale(TBaseXi* ABase, Cardinal ANumero,
                                           TypeOrigineCreationInfoMedicale AOrigine) override;
  Cardinal CreerSymptomeMedical(TBaseXi* ABase, const String& ALibelle) override;
  // No rooms' or sites' service is in the base's list: the tables' checked creation (a room of
  // the table's defaults with that name, the site as given).
  Cardinal CreerSalle(TBaseXi* ABase, const String& ANom) override;
  Cardinal CreerSite(TBaseXi* ABase, const TypeSite& ASite) override;
  // Through the base's staff service, which must be in its list.
  Cardinal CreerPersonnel(TBaseXi* ABase, const String& ANom, const String& APrenom) override;
  void ModifierFonctionPersonnel(TBaseXi* ABase, Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) override;
  Cardinal CreerPersonnelEntierement(TBaseXi* ABase, const TypePersonnel& APersonnel) override;
  void SupprimerPersonnels(TBaseXi* ABase, const TCardinalDynArray& ANumerosPersonnels) override;
  void ConvoquerPresidentConseilDeCours(TBaseXi* ABase, Cardinal AIdentCours, Cardinal ANumeroPersonnel) override;
  // The base's town service when its list holds one, else the table's checked change.
  void ModifierDepartementVille(TBaseXi* ABase, Cardinal ANumeroVille, Cardinal ANumeroDepartement) override;
  // The base's list has no report cards', mentions' or absence sequences' services: the tables'
  // checked creation.
  Cardinal CreerBulletin(TBaseXi* ABase, const String& ANom) override;
  Cardinal CreerMention(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerMaquetteReleve(TBaseXi* ABase, const String& ALibelle) override;
  // The grading periods' and their level links' services of the base when its list holds them,
  // else the tables' checked creation and change.
  Cardinal CreerPeriodeNotation(TBaseXi* ABase, const TypePeriodeNotation& APeriode) override;
  void ModifierLibellePeriodeNotation(TBaseXi* ABase, Cardinal ANumero, const String& ALibelle) override;
  Cardinal CreerRelationNiveauPeriodeNotation(TBaseXi* ABase, Cardinal ANumeroPeriode, Cardinal ANumeroNiveau) override;
  Cardinal CreerSequenceAbsence(TBaseXi* ABase, const String& ACode, const String& AChaineHeureDebut,
                                const String& AChaineHeureFin, Byte AGenre) override;
  // The calendar periods' and the alternations' services of the base when its list holds them,
  // else the table's checked creation (the interface's own creation for an alternation).
  Cardinal CreerPeriodeCalendrier(TBaseXi* ABase, const TypePeriodeCalendrier& APeriode) override;
  Cardinal CreerAlternance(TBaseXi* ABase, TypeOrigineCreationAlternance AOrigine, const String& ACode,
                           Cardinal ANumerateur, const TypeChoixFrequencePlace& AChoixFrequence,
                           const TypeDomaine& ADomaine) override;
  // Through the base's course-resource links' service (Creer, CreerPourLibelleSalle: the room of
  // that exact name, made when there is none); "Service non recensé" when its list has none.
  Cardinal CreerRelationCoursRessource(TBaseXi* ABase, Cardinal ACours, Cardinal ARessource,
                                       TypeGenreRessource AGenre) override;
  void CreerRelationCoursPourLibelleSalle(TBaseXi* ABase, Cardinal ACours, const String& ALibelleSalle) override;
  // Through the base's label-by-week service.
  void EtiqueterCoursPourConseilSiPasDeja(TBaseXi* ABase, Cardinal ACours, const TypeDomaine& ADomaine) override;
  // Through the base's alternation links' service.
  Cardinal CreerRelationAlternancePeriodeCalendrierCalendrier(TBaseXi* ABase, TypeOrigineCreationRAPCC AOrigine,
                                                              Cardinal ANumeroAlternance,
                                                              Cardinal ANumeroPeriodeCalendrier,
                                                              Cardinal ANumeroCalendrier) override;
  void CreerAnnuellesCalendrier(TBaseXi* ABase, Cardinal ANumeroCalendrier) override;
  // Through the base's staff resources' service; an error result raises.
  void AffecterLesResourcesAuPersonnel(TBaseXi* ABase, const TCardinalDynArray& ARessources, TypeGenreRessource AGenre,
                                       Cardinal ANumeroPersonnel) override;
  // Through the base's login-record service.
  void ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant) override;
  // Through the base's natures-of-post and poles' services when its list holds them, else the
  // tables' checked creation.
  Cardinal CreerNatureSupport(TBaseXi* ABase, const String& ALibelle) override;
  // Through the base's levels' service when its list holds it, else the table's checked creation.
  Cardinal CreerNiveau(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerPoleDisciplinaire(TBaseXi* ABase, const String& ALibelle) override;
  // Through the base's assignment-mode service.
  Cardinal CreerModaliteAffectation(TBaseXi* ABase, const String& ALibelle) override;
  // No relaxations' service is in the base's list: the table's checked creation.
  Cardinal CreerRelationAssouplissementMatiereRessource(
      TBaseXi* ABase, const TypeRelationAssouplissementMatiereRessource& ARelation) override;
  // No national subjects' nor subject links' service is in the base's list: the tables' checked
  // creation (the national subject as given; a link of the table's defaults with those values).
  Cardinal CreerMatiereGEP(TBaseXi* ABase, const TypeMatiereGEP& AMatiereGEP) override;
  Cardinal CreerRelationMatiereMatiereGEP(TBaseXi* ABase, Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP,
                                          const String& ACodeMatiereGEP, const String& AMatriculeMatiereGEP) override;
  // Through the base's course labels' service when its list holds one, else the tables' checked
  // operations (a deletion takes the labels by week that carry the label first; a protected
  // built-in label is refused).
  Cardinal CreerEtiquetteCours(TBaseXi* ABase, const TypeEtiquetteCours& AEtiquette) override;
  void ModifierRaisonEtiquetteCours(TBaseXi* ABase, Cardinal ANumero, const String& ARaison) override;
  void SupprimerEtiquetteCours(TBaseXi* ABase, Cardinal ANumero) override;
  // The lesson content through IServiceContenuDeCours when the base's list holds it; the
  // categories, the visas and, without the service, the content and its link to the entry (the
  // entry's next position among its contents) through the tables' checked creations.
  Cardinal CreerCategorieCahierDeTexte(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerContenuDeCahierDeTexte(TBaseXi* ABase, Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie,
                                       const String& ATitre, const String& ALibelle) override;
  Cardinal CreerRelationCahierDeTexteElement(TBaseXi* ABase, Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                             Cardinal ANumeroElement) override;
  Cardinal CreerVisaCahierDeTexte(TBaseXi* ABase, const TypeVisaCahierDeTexte& AVisa) override;
  // The competence framework: the tables' checked operations (not through its services); a
  // pillar removed after the load is journalled after a copy of the file as read.
  Cardinal CreerNiveauDAcquisition(TBaseXi* ABase, const TypeNiveauDAcquisition& ANiveau) override;
  void ModifierActifPourNiveauDAcquisition(TBaseXi* ABase, Cardinal ANumero, Byte AActifPour) override;
  Cardinal CreerPilierDeCompetence(TBaseXi* ABase, const TypePilierDeCompetence& APilier) override;
  Cardinal CreerRelationClassePilierDeCompetence(TBaseXi* ABase, Cardinal ANumeroClasse, Cardinal ANumeroPilier,
                                                 Cardinal ANumeroPalier) override;
  Cardinal CreerRelationElevePilierDeCompetence(TBaseXi* ABase, Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                Cardinal ANumeroPalier, Cardinal ANumeroService) override;
  void ModifierNiveauDAcquisitionRelationElevePilier(TBaseXi* ABase, Cardinal ANumero, Cardinal ANiveau) override;
  void ModifierServiceRelationElevePilier(TBaseXi* ABase, Cardinal ANumero, Cardinal ANumeroService) override;
  void ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero, Cardinal ANiveau) override;
  void ModifierDateEvaluationRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero, TDateTime ADate) override;
  Cardinal CreerRelationEleveSousItem(TBaseXi* ABase, const TypeRelationEleveSousItem& ARelation) override;
  bool SupprimerPilierDeCompetenceApresChargement(TBaseXi* ABase, Cardinal ANumero, const String& ARaison) override;
  // The reference file's import of the framework (ServicesConversionNetCompetences.cpp): the
  // tables' checked operations; two stages exchange their orders through a free one; an article
  // removed after the load is journalled after a copy of the file as read.
  Cardinal CreerPalier(TBaseXi* ABase, const TypePalier& APalier) override;
  void ModifierPalier(TBaseXi* ABase, Cardinal ANumero, const TypePalier& APalier) override;
  void EchangerOrdrePaliers(TBaseXi* ABase, Cardinal ANumero1, Cardinal ANumero2) override;
  void ModifierCodeEtLibellesPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, const String& ACode,
                                                const String& ALibelle, const String& ALibelleCourt) override;
  void ModifierOrdrePilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, Integer AOrdre) override;
  Cardinal CreerRelationPalierPilierDeCompetence(TBaseXi* ABase, const TypeRelationPalierPilierDeCompetence& ARelation) override;
  void ModifierRelationPalierPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                const TypeRelationPalierPilierDeCompetence& ARelation) override;
  void ModifierAvecSousItemsRelationPalierPilier(TBaseXi* ABase, Cardinal ANumero, bool AAvecSousItems) override;
  Cardinal CreerElementPilierDeCompetence(TBaseXi* ABase, const TypeElementPilierDeCompetence& AElement) override;
  void ModifierLibelleElementPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, const String& ALibelle) override;
  void ModifierPalierElementPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, Cardinal ANumeroPalier) override;
  Cardinal CreerCompetence(TBaseXi* ABase, const TypeCompetence& ACompetence) override;
  void ModifierCompetence(TBaseXi* ABase, Cardinal ANumero, const TypeCompetence& ACompetence) override;
  Cardinal CreerSousItem(TBaseXi* ABase, const TypeSousItem& ASousItem) override;
  void ModifierSousItem(TBaseXi* ABase, Cardinal ANumero, const TypeSousItem& ASousItem) override;
  bool SupprimerReferentielApresChargement(TBaseXi* ABase, const String& ANomStocke, Cardinal ANumero,
                                           const String& ARaison) override;
  Cardinal CreerMotifAbsenceEleve(TBaseXi* ABase, const TypeMotifAbsenceEleve& AMotif) override;
  Cardinal CreerMotifRetard(TBaseXi* ABase, const TypeMotifRetard& AMotif) override;
  Cardinal CreerSMSType(TBaseXi* ABase, const TypeSMSTypeCP& ASMSType) override;
  Cardinal CreerMotifAbsenceRessource(TBaseXi* ABase, const TypeMotifAbsenceRessource& AMotif) override;
  // Through the base's tests' service; "Service non recensé" when its list has none.
  void ModifierModificationClientDevoir(TBaseXi* ABase, Cardinal ANumeroDevoir, bool AModificationClient) override;
  // Through the base's group service when its list holds it (names made unique, the level from
  // the name), else the table's checked creation.
  Cardinal CreerGroupe(TBaseXi* ABase, const String& ANom, bool ACreeParKRT, bool AMAJAutoDepuisKRT) override;
  // Through the base's meta-subject service when its list holds it, else the table's checked
  // creation.
  Cardinal CreerMetaMatiere(TBaseXi* ABase, const String& ALibelle, const String& ALibelleLong,
                            Cardinal ANumeroPilierDeCompetence) override;
  Cardinal CreerMatiere(TBaseXi* ABase, const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere,
                        Integer ACouleur) override;
  // Through the base's streams', establishment kinds' and contracts' services when its list holds
  // them, else the tables' checked creations.
  Cardinal CreerFiliere(TBaseXi* ABase, TypeGenreFiliere AGenre, const String& ALibelleCourt,
                        const String& ALibelleLong) override;
  Cardinal CreerGenreEtablissement(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerContrat(TBaseXi* ABase, const String& ACode) override;
  // Through the base's held-establishment service when its list holds it (an establishment of
  // that national number taken rather than made again), else the tables' checked creations.
  Cardinal CreerEtablissementBase(TBaseXi* ABase, TypeRangEtablissement ARang, const String& ANom,
                                  const String& ANumeroRNE) override;
  // Through the base's establishment service when its list holds it, else the table's checked
  // creation (the address then "Service non recensé").
  Cardinal CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement) override;
  void ModifierCoordonneesEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                        const TypeCoordonneesEtablissement& ACoordonnees) override;
  // Through the base's establishment, web audiences' and memberships' services when its list
  // holds them, else as the interface's defaults.
  void ModifierUtilisationEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                        const TypeUtilisationsEtablissement& AUtilisation) override;
  Cardinal AjouterPublicAActualite(TBaseXi* ABase, TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                                   Cardinal ANumeroActualite) override;
  Cardinal AjouterPublicAEvenement(TBaseXi* ABase, TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic,
                                   Cardinal ANumeroEvenement) override;
  Cardinal CreerRelationRessourceEleveAvecDates(TBaseXi* ABase, Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) override;
  // Through the base's weightings', modalities', service modalities' and statuses' services when
  // its list holds them (a zero denominator refused), else the tables' checked creation.
  Cardinal CreerPonderation(TBaseXi* ABase, Double ANumerateur, Double ADenominateur, bool ADepuisSTSWEB) override;
  Cardinal CreerModalite(TBaseXi* ABase, Cardinal ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigine,
                         const String& ACode, const String& ALibelle) override;
  Cardinal CreerModaliteService(TBaseXi* ABase, const String& ALibelle) override;
  // The course title through IServiceLibelleCours when the base's list holds it.
  Cardinal CreerLibelleCours(TBaseXi* ABase, const String& ALibelle) override;
  // The homework template through IServiceModeleTravailAFaire when the base's list holds it.
  Cardinal CreerModeleTravailAFaire(TBaseXi* ABase, Cardinal ANumeroProfesseur, const String& ALibelle,
                                    TypeGenreTravailAFaire AGenreTAF) override;
  Cardinal CreerStatut(TBaseXi* ABase, const String& ALibelle, TypeStatutProfesseur AStatut,
                       TypeOrigineCreationStatutProfesseur AOrigine) override;
  // Through the base's class parts' service when its list holds it, else the table's checked
  // creation.
  Cardinal CreerPartieDeClasse(TBaseXi* ABase, const String& ANom, Cardinal ANumeroClasse, Cardinal ANumeroPartition,
                               bool AOptionsCreerRelations) override;
  // discipline
  // The natures, the postponements and the dossiers' actors, places and subjects through their
  // services when the base's list holds them, else the tables' checked operations
  // (ServicesConversionNetDiscipline.cpp).
  Cardinal CreerNaturePunition(TBaseXi* ABase, const TypeNaturePunition& ANature) override;
  Cardinal CreerNatureSanction(TBaseXi* ABase, const TypeNatureSanction& ANature) override;
  Cardinal CreerActeurDossier(TBaseXi* ABase, const TypeActeurDossier& AActeur) override;
  void ModifierActeurDossier(TBaseXi* ABase, Cardinal ANumero, const TypeActeurDossier& AActeur) override;
  Cardinal CreerLieuDossier(TBaseXi* ABase, const TypeLieuDossier& ALieu) override;
  void ModifierLieuDossier(TBaseXi* ABase, Cardinal ANumero, const TypeLieuDossier& ALieu) override;
  Cardinal CreerObjetDossier(TBaseXi* ABase, const TypeObjetDossier& AObjet) override;
  void ModifierObjetDossier(TBaseXi* ABase, Cardinal ANumero, const TypeObjetDossier& AObjet) override;
  Cardinal CreerReportPunition(TBaseXi* ABase, TDateTime ADateReport) override;

  // orientation
  // The orientation catalogue, opinions and grid models through their services when the base's
  // list holds them, else by the tables' checked creations.
  Cardinal CreerOrientation(TBaseXi* ABase, const String& ALibelle, TypeCycle ACycle) override;
  Cardinal CreerSpecialite(TBaseXi* ABase, const String& ALibelle, Cardinal ANumeroOrientation) override;
  Cardinal CreerOption(TBaseXi* ABase, const String& AOption1, const String& AOption2, const String& AOption3) override;
  Cardinal CreerRelationSpecialiteOption(TBaseXi* ABase, Cardinal ANumeroOption, Cardinal ANumeroSpecialite) override;
  Cardinal CreerRelationOrientationNiveau(TBaseXi* ABase, Cardinal ANumeroOrientation, Cardinal ANumeroNiveau,
                                          Cardinal ANumeroNature) override;
  Cardinal CreerAvisOrientation(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerAvisChefDEtablissement(TBaseXi* ABase, const TypeAvisChefDEtablissement& AAvis) override;
  Cardinal CreerModeleOrientation(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerModeleOrientationSurModele(TBaseXi* ABase, const TypeModeleOrientation& AModele) override;

  // diplomas, natures, sectors, councils (ServicesConversionNetDiplomes.cpp): no service of theirs
  // is built yet: the tables' checked operations (an exam's paper of a meta-subject it already
  // has changes that link).
  Cardinal CreerNature(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerSecteurDActivite(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal AjouterMetaMatiereALExamenScolaire(TBaseXi* ABase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire,
                                              Cardinal AOrdre, const String& ACodeEpreuve, Word ACoefficient,
                                              bool ANonCalculee, bool AFacultatif) override;
  Cardinal CreerInfosBrevetEleve(TBaseXi* ABase, Cardinal ANumeroEleve, Cardinal ANumeroPalier,
                                 Cardinal ANumeroRelationElevePilier) override;
  void ModifierAvisChefDEtablissement(TBaseXi* ABase, Cardinal ANumeroInfosBrevetEleve,
                                      Cardinal ANumeroAvisChefDEtablissement) override;

  // internships and meetings: the kinds and the teacher links through their services when the
  // base's list holds them, else, with the date ranges and the meeting subjects, on the tables'
  // checked creations (a kind's origin from its label); the students' grouped-subject links
  // through the base's service, "Service non recensé" when its list has none.
  Cardinal CreerTypeDeStage(TBaseXi* ABase, const String& ALibelle) override;
  Cardinal CreerDatesStage(TBaseXi* ABase, Cardinal ANumeroStage, TDateTime ADateDebut, TDateTime ADateFin) override;
  Cardinal CreerDatesSession(TBaseXi* ABase, Cardinal ANumeroSession, TDateTime ADateDebut, TDateTime ADateFin) override;
  Cardinal CreerRelationStageProfesseur(TBaseXi* ABase, Cardinal ANumeroStage, Cardinal ANumeroProfesseur) override;
  Cardinal CreerRelationRencontreMatiere(TBaseXi* ABase, Cardinal ANumeroRencontre, Cardinal ANumeroMatiere,
                                         Cardinal ANumeroMatiereUtilisateur) override;
  void CreerRelationsMetaMatiereEleves(TBaseXi* ABase, const TCardinalDynArray& AEleves, Cardinal ANumeroMetaMatiere,
                                       Cardinal ANumeroMatiere) override;

 private:
  // The stand-ins; raises "Service non recensé" with AService's name when there are none.
  IServicesConversionNet& Autres(const char16_t* AService) const;
  // The base's login-record service; raises "Service non recensé" when it has none.
  static TRef<IServiceAuthentifiant> ServiceAuthentifiant(TBaseXi* ABase);
  // The base's staff service; raises "Service non recensé" when it has none.
  static TRef<IServicePersonnel> ServicePersonnel(TBaseXi* ABase);

  TRef<IServicesConversionNet> FAutres;
};

// Publishes a TServicesConversionNetServices over AAutres as the extension IServicesConversionNet
// (replacing the one published); RetirerServicesConversionNet withdraws it.
void PublierServicesConversionNet(TRef<IServicesConversionNet> AAutres = {});
void RetirerServicesConversionNet();

}  // namespace qv
