/*
 * Creates, changes and deletes a base's records on behalf of its conversion, going through the
 * base's own service when its list holds one. Without that service an operation falls back,
 * depending on its kind, on the table's checked operations, on the base class's version or on a
 * delegate received at construction, or else it throws an exception naming the service. The base
 * comes in with each call, and a creation answers with the new record's number. One instance is
 * put in the extension dictionary by PublierServicesConversionNet and taken out by
 * RetirerServicesConversionNet; the delegate is the state it carries from one call to the next.
 */
#include "school/services/core/ServicesConversionNetServices.h"

#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/communication/ServicePublicationSurInternet.interface.h"

#include "school/services/core/AideServicesVlt.h"
#include "store/NetBase.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/FluxSerialisable.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/lists/ServiceCategorieCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/services/lists/I_ServiceLibelleCours.h"
#include "services/ServicesBase.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/lists/ServiceFonctionProf.interface.h"
#include "school/services/lists/ServiceGrade.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/assessment/ServiceModeleOrientation.interface.h"
#include "school/services/assessment/ServiceNature.interface.h"
#include "school/services/assessment/ServiceRelationOrientationNiveau.interface.h"
#include "school/services/assessment/ServiceAvisOrientation.interface.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/services/lists/ServiceInfoMedicale.interface.h"
#include "school/services/lists/ServiceNatureSupport.interface.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/services/lists/ServiceRegimeSortie.interface.h"
#include "school/services/assessment/I_ServiceEleveHistorique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/life/ServiceFonctionEntreprise.interface.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/services/lists/ServiceModaliteAffectation.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/I_ServiceClasseHistorique.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/timetable/I_ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/services/timetable/ServiceAlternance.interface.h"
#include "school/services/timetable/ServicePeriodeCalendrier.interface.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/services/lists/ServiceSite.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/lists/ServiceSymptomeMedical.interface.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/stored/people/OperationsTablesDirectes.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/Type_OriginesCalendrier.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/services/lists/ServiceModalite.interface.h"
#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/services/lists/ServiceModaliteService.interface.h"
#include "school/services/teaching/ServicePonderation.interface.h"
#include "school/services/lists/ServiceStatut.interface.h"
// orientation
#include "school/stored/assessment/OperationsOrientation.h"
// internships and meetings
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/services/life/ServiceTypeDeStage.interface.h"

namespace qv {

// Texte puts the interface's name in place of %s, so the message tells which service was looked
// for. Autres, ServiceRecense and the methods that make their own test share this text.
QV_RESOURCESTRING(SServiceConversionNonRecense, u"Service non recensé %s")

TServicesConversionNetServices::TServicesConversionNetServices(TRef<IServicesConversionNet> AAutres)
    : TObjetInterfacable(true), FAutres(std::move(AAutres)) {}

// Gives the delegate to the operations that have no fallback of their own. Callers come here after
// their lookup has found no service, so a null FAutres means that no route is left; the exception
// then names the service, not the delegate. The reference is valid for as long as this object
// holds FAutres.
IServicesConversionNet& TServicesConversionNetServices::Autres(const char16_t* AService) const {
  if (!FAutres) throw Exception(Texte(SServiceConversionNonRecense, {String(AService)}));
  return *FAutres;
}

namespace {

// The same from its label (the service's Creer(label, out number)).
template <class I, class F>
Cardinal CreerParLibelle(TBaseXi* ABase, const String& ALibelle, F AParDefaut) {
  return CreerParService<I>(ABase, [&](I& S, Cardinal& N) { S.Creer(ALibelle, N); }, AParDefaut);
}

// A homework-book entry's element placed last among the entry's elements of its genre, by the
// tables' checked operations: the entry must exist.
Cardinal CreerElementDansTable(TBaseXi* ABase, Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                               Cardinal ANumeroElement) {
  TXiCahierDeTexte& Cahiers = TableDeLaBase<TXiCahierDeTexte>(ABase);
  // The entry is checked before the link is created, so an unknown number raises an exception that
  // carries the table and the number, and no link is left pointing to an entry that does not
  // exist.
  if (!Cahiers.ArticleExiste(ANumeroCahierDeTexte)) throw EExceptionArticleInexistant(&Cahiers, ANumeroCahierDeTexte);
  const TXiRelationCahierDeTexteElement& Relations = TableDeLaBase<TXiRelationCahierDeTexteElement>(ABase);
  return CreerDansTable<TXiRelationCahierDeTexteElement>(ABase, [&](TypeRelationCahierDeTexteElement& R) {
    R.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    R.GenreElementCDT = AGenre;
    R.NumeroElementCDT = ANumeroElement;
    // Ranks are counted per entry and per genre. If the entry's elements of this genre reach rank
    // 3, the new one gets 4; the ranks of its elements of another genre play no part.
    R.Ordre = Relations.OrdreMax(ANumeroCahierDeTexte, AGenre) + 1;
  });
}

// The service I of the base's proxy list; "Service non recensé" naming ANom when there is none.
template <class I>
TRef<I> ServiceRecense(TBaseXi* ABase, const char16_t* ANom) {
  // For the operations that have no other route. The TRef returned is never null, so callers may
  // chain the call with an arrow; the temporary they chain on lives to the end of the full
  // expression, which covers the service's call.
  TRef<I> Service = ServiceDeLaBase<I>(ABase);
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(ANom)}));
  return Service;
}

}  // namespace

// Has the contract of ServiceRecense for one interface: a non-null service or an exception. The
// creation, the change and the deletion below go through it and try neither the table nor the
// delegate, so they need a base whose list holds this service.
TRef<IServiceAuthentifiant> TServicesConversionNetServices::ServiceAuthentifiant(TBaseXi* ABase) {
  const TRef<IServiceAuthentifiant> Service = ServiceDeLaBase<IServiceAuthentifiant>(ABase);
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceAuthentifiant")}));
  return Service;
}

Cardinal TServicesConversionNetServices::CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) {
  // The creations that use a service start the number at 0 and pass it as the output argument. If
  // a service returns without setting it, the caller receives 0 and not an indeterminate value.
  Cardinal Numero = 0;
  ServiceAuthentifiant(ABase)->Creer(AAuthentifiant, Numero);
  return Numero;
}

void TServicesConversionNetServices::ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumero,
                                                           const TypeAuthentifiant& AAuthentifiant) {
  ServiceAuthentifiant(ABase)->Modifier(ANumero, AAuthentifiant, false);
}

void TServicesConversionNetServices::SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) {
  ServiceAuthentifiant(ABase)->Supprimer(ANumero);
}

void TServicesConversionNetServices::SupprimerCoordonnees(TBaseXi* ABase, Cardinal ANumero) {
  // Without the service the deletion goes to the delegate, not to the table. If there is no
  // delegate either, Autres throws and nothing is deleted.
  if (const TRef<IServiceCoordonnees> Service = ServiceDeLaBase<IServiceCoordonnees>(ABase))
    Service->Supprimer(ANumero);
  else
    Autres(u"IServiceCoordonnees").SupprimerCoordonnees(ABase, ANumero);
}

// Records the description of a file and not its content: no bytes come in, so the path, the size
// and the checksum are stored as the caller gives them. Three routes are tried in turn: the
// service, the table found in the base, then the exception naming the service.
Cardinal TServicesConversionNetServices::CreerFichierExterne(TBaseXi* ABase, const String& ACheminRelatif, Cardinal AGenre,
                                                             Int64 ATaille, const String& AChecksum) {
  if (const TRef<IServiceFichierExterne> Service = ServiceDeLaBase<IServiceFichierExterne>(ABase)) {
    Cardinal Numero = 0;
    Service->CreerEnregistrement(ACheminRelatif, AGenre, ATaille, AChecksum, Numero);
    return Numero;
  }
  // ABase is tested before ChercherTable is called on it, so a null base ends in the same
  // exception as a base where the table is not found.
  TXiFichierExterne* Table = ABase ? ABase->ChercherTable<TXiFichierExterne>() : nullptr;
  if (!Table) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceFichierExterne")}));
  // The braces give the fields not set below their default or zero value, so the record that
  // reaches Creer holds nothing indeterminate.
  TypeFichierExterne Fichier{};
  Fichier.Genre = AGenre;
  Fichier.CheminRelatif = ACheminRelatif;
  Fichier.Taille = ATaille;
  Fichier.Checksum = AChecksum;
  return Table->Creer(Fichier);
}

Cardinal TServicesConversionNetServices::CreerPrecisionDroit(TBaseXi* ABase, TypeGenrePrecisionDroit AGenre,
                                                            const TypePrecisionDroitPour& APour,
                                                            const TypePrecisionDroitSur& ASur) {
  const TRef<IServicePrecisionDroit> Service = ServiceDeLaBase<IServicePrecisionDroit>(ABase);
  // This creation has the service as its single route: neither a table nor the delegate is tried,
  // and the exception comes before anything is created.
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePrecisionDroit")}));
  Cardinal Numero = 0;
  Service->Creer(AGenre, APour, ASur, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) {
  const TRef<IServiceCoordonnees> Service = ServiceDeLaBase<IServiceCoordonnees>(ABase);
  if (!Service) return Autres(u"IServiceCoordonnees").CreerCoordonnees(ABase, ACoordonnees);
  // CreerSurModele is given a local copy, so whatever it may write into the record does not reach
  // the caller's ACoordonnees. The delegate's route above needs no copy and passes the record on
  // as received.
  TypeCoordonnees C = ACoordonnees;
  Cardinal Numero = 0;
  Service->CreerSurModele(C, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerEleveHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                                              TDateTime ADateNaissance, const String& ANumeroNational) {
  const TRef<IServiceEleveHistorique> Service = ServiceDeLaBase<IServiceEleveHistorique>(ABase);
  // The service and the delegate receive the same four values in the same order. The delegate
  // makes its own creation and returns its own number, so the code below is skipped entirely.
  if (!Service)
    return Autres(u"IServiceEleveHistorique").CreerEleveHistorique(ABase, ANom, APrenom, ADateNaissance, ANumeroNational);
  Cardinal Numero = 0;
  Service->Creer(ANom, APrenom, ADateNaissance, ANumeroNational, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerVille(TBaseXi* ABase, const TypeVille& AVille) {
  const TRef<IServiceVille> Service = ServiceDeLaBase<IServiceVille>(ABase);
  // The two operations on towns do not fall back alike. A creation without the service needs the
  // delegate and throws when there is none, while the change of department below goes to the base
  // class's version and does not need one.
  if (!Service) return Autres(u"IServiceVille").CreerVille(ABase, AVille);
  Cardinal Numero = 0;
  Service->CreerSurModele(AVille, Numero);
  return Numero;
}

void TServicesConversionNetServices::ModifierDepartementVille(TBaseXi* ABase, Cardinal ANumeroVille,
                                                              Cardinal ANumeroDepartement) {
  const TRef<IServiceVille> Service = ServiceDeLaBase<IServiceVille>(ABase);
  // The qualified name runs the base class's own version, without virtual dispatch. An unqualified
  // call would come back to this override, find no service again and recurse without end. The
  // fallbacks written this way further down depend on the same qualification, inside lambdas too.
  if (!Service) return IServicesConversionNet::ModifierDepartementVille(ABase, ANumeroVille, ANumeroDepartement);
  Service->ModifierDepartement(ANumeroVille, ANumeroDepartement);
}

Cardinal TServicesConversionNetServices::CreerRelationEleveResponsable(TBaseXi* ABase,
                                                                       const TypeRelationEleveResponsable& ARelation) {
  const TRef<IServiceRelationEleveResponsable> Service = ServiceDeLaBase<IServiceRelationEleveResponsable>(ABase);
  // The link is passed on as a complete record, so the numbers it holds must already be those of
  // ABase: nothing is translated here.
  if (!Service) return Autres(u"IServiceRelationEleveResponsable").CreerRelationEleveResponsable(ABase, ARelation);
  Cardinal Numero = 0;
  Service->CreerSurModele(ARelation, Numero);
  return Numero;
}

void TServicesConversionNetServices::ModifierDestinataireInfosGenerales(TBaseXi* ABase, Cardinal AResponsable,
                                                                        bool ADestinataire) {
  const TRef<IServiceResponsable> Service = ServiceDeLaBase<IServiceResponsable>(ABase);
  // A void function may return a void call: the statement hands the work over and leaves at once,
  // so the line below is reached with a non-null service. Several changes further down are written
  // in the same way.
  if (!Service) return Autres(u"IServiceResponsable").ModifierDestinataireInfosGenerales(ABase, AResponsable, ADestinataire);
  Service->ModifierDestinataireInfosGenerales(AResponsable, ADestinataire);
}

void TServicesConversionNetServices::ModifierOrigineCreationCivilite(TBaseXi* ABase, Cardinal ANumero,
                                                                     TypeOrigineCreationCivilite AOrigine) {
  const TRef<IServiceCivilite> Service = ServiceDeLaBase<IServiceCivilite>(ABase);
  // The civilities fall back on table routines, here for the origin and in CreerCivilite for the
  // record. These two methods therefore do not use the delegate and raise no "Service non recensé"
  // of their own.
  if (!Service) return ModifierOrigineCreationCiviliteTable(ABase, ANumero, AOrigine);
  Service->ModifierOrigineCreation(ANumero, AOrigine);
}

Cardinal TServicesConversionNetServices::CreerCivilite(TBaseXi* ABase, const TypeCivilite& ACivilite) {
  const TRef<IServiceCivilite> Service = ServiceDeLaBase<IServiceCivilite>(ABase);
  if (!Service) return CreerCiviliteTable(ABase, ACivilite);
  Cardinal Numero = 0;
  Service->CreerSurModele(ACivilite, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerClasse(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut) {
  const TRef<IServiceClasse> Service = ServiceDeLaBase<IServiceClasse>(ABase);
  // ACreationClasseParDefaut is handed to both routes as received: what it entails is settled in
  // the service or in CreerClasseTable, not here.
  if (!Service) return CreerClasseTable(ABase, ANom, ACreationClasseParDefaut);
  Cardinal Numero = 0;
  Service->Creer(ANom, ACreationClasseParDefaut, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerClasseHistorique(TBaseXi* ABase, const String& ANom,
                                                               Cardinal ANumeroNiveau) {
  const TRef<IServiceClasseHistorique> Service = ServiceDeLaBase<IServiceClasseHistorique>(ABase);
  // A historical class is given its level by number at creation, where an ordinary class gets its
  // name and the default flag. Its fallback is likewise a table routine and not the delegate.
  if (!Service) return CreerClasseHistoriqueTable(ABase, ANom, ANumeroNiveau);
  Cardinal Numero = 0;
  Service->Creer(ANom, ANumeroNiveau, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerProfesseur(TBaseXi* ABase, const TypeProfesseur& P) {
  const TRef<IServiceProfesseur> Service = ServiceDeLaBase<IServiceProfesseur>(ABase);
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceProfesseur")}));
  // One creation, the stored EstExtrait given with the record.
  return CreerProfesseurDepuisEnregistrement(*Service, P);
}

void TServicesConversionNetServices::ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(
    TBaseXi* ABase, Cardinal ANumero, const TypeProfesseur& AProfesseur, const TypeCoordonnees& ACoordonnees,
    const TypeAuthentifiant& AAuthentifiant) {
  const TRef<IServiceProfesseur> Service = ServiceDeLaBase<IServiceProfesseur>(ABase);
  // The teacher, the contact details and the authentifiant travel in one call on both routes, so
  // the change is asked for once and not in three separate operations. The method that follows
  // leaves the contact details out, for a caller who has none to give.
  if (!Service)
    return Autres(u"IServiceProfesseur")
        .ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(ABase, ANumero, AProfesseur, ACoordonnees, AAuthentifiant);
  Service->ModifierSurModeleAvecCoordonneesEtAuthentifiant(ANumero, AProfesseur, ACoordonnees, AAuthentifiant, false);
}

void TServicesConversionNetServices::ModifierProfesseurSurModeleAvecAuthentifiant(TBaseXi* ABase, Cardinal ANumero,
                                                                                 const TypeProfesseur& AProfesseur,
                                                                                 const TypeAuthentifiant& AAuthentifiant) {
  const TRef<IServiceProfesseur> Service = ServiceDeLaBase<IServiceProfesseur>(ABase);
  if (!Service)
    return Autres(u"IServiceProfesseur").ModifierProfesseurSurModeleAvecAuthentifiant(ABase, ANumero, AProfesseur, AAuthentifiant);
  Service->ModifierSurModeleAvecAuthentifiant(ANumero, AProfesseur, AAuthentifiant, false);
}

Cardinal TServicesConversionNetServices::CreerLettreType(TBaseXi* ABase, const TypeLettreTypeCP& ALettreType,
                                                         const String& ANomFichier, const TBytes& AContenu) {
  // No service is looked up for a letter template. The routine receives *this, so it has these
  // conversion services at hand while it creates the template from its record, file name and
  // content.
  return CreerLettreTypeTable(ABase, *this, ALettreType, ANomFichier, AContenu);
}

bool TServicesConversionNetServices::ModifierFichierExterne(TBaseXi* ABase, Cardinal ANumeroFichierExterne,
                                                            const TBytes& AContenu) {
  // The answer is the table routine's own, handed back as it is, and no service is looked up
  // first. The file is designated by the number of its record, the one that CreerFichierExterne
  // returns.
  return ModifierFichierExterneTable(ABase, ANumeroFichierExterne, AContenu);
}

Cardinal TServicesConversionNetServices::CreerInspecteurPedagogique(TBaseXi* ABase, const String& ANom,
                                                                    const String& APrenom) {
  const TRef<IServiceInspecteurPedagogique> Service = ServiceDeLaBase<IServiceInspecteurPedagogique>(ABase);
  // An inspector can be created from a name and a first name here, or from a complete record in
  // the next method. Both look for the same service and fall back on the delegate, each on its
  // method of the same name.
  if (!Service) return Autres(u"IServiceInspecteurPedagogique").CreerInspecteurPedagogique(ABase, ANom, APrenom);
  Cardinal Numero = 0;
  Service->Creer(ANom, APrenom, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerInspecteurPedagogiqueSurModele(TBaseXi* ABase,
                                                                             const TypeInspecteurPedagogique& AInspecteur) {
  const TRef<IServiceInspecteurPedagogique> Service = ServiceDeLaBase<IServiceInspecteurPedagogique>(ABase);
  if (!Service) return Autres(u"IServiceInspecteurPedagogique").CreerInspecteurPedagogiqueSurModele(ABase, AInspecteur);
  // CreerSurModele receives a local copy because AInspecteur is const and belongs to the caller.
  // The delegate's route has already returned by then and has taken the record as it came.
  TypeInspecteurPedagogique I = AInspecteur;
  Cardinal Numero = 0;
  Service->CreerSurModele(I, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerFonctionEntreprise(TBaseXi* ABase, const String& ANom) {
  const TRef<IServiceFonctionEntreprise> Service = ServiceDeLaBase<IServiceFonctionEntreprise>(ABase);
  if (!Service) return Autres(u"IServiceFonctionEntreprise").CreerFonctionEntreprise(ABase, ANom);
  Cardinal Numero = 0;
  Service->Creer(ANom, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerResponsableAvecInfosComplet(TBaseXi* ABase, const TypeResponsable& R,
                                                                          const TypeCoordonnees& ACoordonnees,
                                                                          const TypeAuthentifiant& AAuthentifiant,
                                                                          const TypeAuthentifiant& AAuthentifiantENT) {
  const TRef<IServiceResponsable> Service = ServiceDeLaBase<IServiceResponsable>(ABase);
  if (!Service)
    return Autres(u"IServiceResponsable").CreerResponsableAvecInfosComplet(ABase, R, ACoordonnees, AAuthentifiant, AAuthentifiantENT);
  Cardinal Numero = 0;
  // The person's fields are listed one by one, so a field of TypeResponsable outside this list
  // does not travel on the service route, while the delegate is given the whole record. The two
  // authentifiants share one type, the ENT one coming last: the compiler would not notice if they
  // were exchanged. The same goes for the neighbouring numbers and child counts, whose order has
  // to be kept.
  Service->CreerAvecInfosComplet(R.Nom, R.Prenoms, R.NumeroSituation, R.NumeroCivilite, R.NumeroProfession, R.IdPrv,
                                 R.EstDelegue, R.DestinataireInfosGenerales, R.NbEnfantsACharge, R.NbEnfantsSecondDegre,
                                 R.NbEnfantsEtablissement, ACoordonnees, AAuthentifiant, AAuthentifiantENT, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerProfesseurHistorique(TBaseXi* ABase, const String& ANom,
                                                                   const String& APrenom, Cardinal ANumeroCivilite) {
  const TRef<IServiceProfesseurHistorique> Service = ServiceDeLaBase<IServiceProfesseurHistorique>(ABase);
  // The civility is given by number next to the two names. All three go unchanged to the service
  // or to the delegate, with no check that the number exists in ABase.
  if (!Service) return Autres(u"IServiceProfesseurHistorique").CreerProfesseurHistorique(ABase, ANom, APrenom, ANumeroCivilite);
  Cardinal Numero = 0;
  Service->Creer(ANom, APrenom, ANumeroCivilite, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerInternetCategorie(TBaseXi* ABase, const String& ANom, bool AAvecReponse,
                                                                bool APubliee) {
  // When the service is absent, the table routine takes over, so the delegate plays no part for
  // these categories. The flag for answers comes before the published flag on both routes; both
  // are bool, so an exchange would compile.
  return CreerParService<IServiceInternetCategorie>(
      ABase, [&](IServiceInternetCategorie& S, Cardinal& N) { S.Creer(ANom, AAvecReponse, APubliee, N); },
      [&] { return CreerInternetCategorieTable(ABase, ANom, AAvecReponse, APubliee); });
}

Cardinal TServicesConversionNetServices::CreerPublicationSurInternet(TBaseXi* ABase, Cardinal AIdentPere,
                                                                     const String& ANom, Cardinal AIndice,
                                                                     TypeHttpVariable ATypeVariable,
                                                                     const String& AValeur, Cardinal ARangPublication,
                                                                     bool APublie) {
  // The same seven values go to both routes in the same order. AIdentPere, AIndice and
  // ARangPublication are all Cardinal, so a pair exchanged in one of the two lists would compile
  // and store the wrong values on that route alone.
  return CreerParService<IServicePublicationSurInternet>(
      ABase,
      [&](IServicePublicationSurInternet& S, Cardinal& N) {
        S.Creer(AIdentPere, ANom, AIndice, ATypeVariable, AValeur, ARangPublication, APublie, N);
      },
      [&] {
        return CreerPublicationSurInternetTable(ABase, AIdentPere, ANom, AIndice, ATypeVariable, AValeur,
                                                ARangPublication, APublie);
      });
}

// Through the categories' service when the base has it, as a client stores a picture.
void TServicesConversionNetServices::CreerImageInternetCategorie(TBaseXi* ABase, Cardinal ANumeroCategorie,
                                                                 const TBytes& AImage) {
  const TRef<IServiceInternetCategorie> Service = ServiceDeLaBase<IServiceInternetCategorie>(ABase);
  // The table routine takes the raw bytes, and *this as the conversion services it may call. The
  // stream below is built for the service route alone.
  if (!Service) return CreerImageInternetCategorieTable(ABase, *this, ANumeroCategorie, AImage);
  TFluxSerialisable Flux;
  // An empty image writes no byte, and the service is still called, with an empty stream.
  Flux.Write(AImage.data(), static_cast<Int64>(AImage.size()));
  // Writing leaves the position after the last byte, so it is brought back to the start for the
  // service to read the picture from its first byte.
  Flux.SetPosition(0);
  // The stream is a local object passed by its address and is destroyed when the method returns,
  // so the service has to be done with it by the end of the call.
  Service->CreerImage(ANumeroCategorie, &Flux);
}

Cardinal TServicesConversionNetServices::CreerFonctionProf(TBaseXi* ABase, TypeOrigineCreationFonctionProf AOrigine,
                                                          const String& ALibelle) {
  return CreerParService<IServiceFonctionProf>(
      ABase, [&](IServiceFonctionProf& S, Cardinal& N) { S.Creer(AOrigine, ALibelle, N); },
      [&] { return IServicesConversionNet::CreerFonctionProf(ABase, AOrigine, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerGrade(TBaseXi* ABase, const String& ALibelle) {
  // The lambda gives the base class's version the same label, and the number it returns is handed
  // back as if it came from the service: a caller cannot tell which route was taken.
  return CreerParLibelle<IServiceGrade>(ABase, ALibelle, [&] { return IServicesConversionNet::CreerGrade(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerDepartement(TBaseXi* ABase, const String& ACode, const String& ALibelle) {
  return CreerParService<IServiceDepartement>(
      ABase, [&](IServiceDepartement& S, Cardinal& N) { S.Creer(ACode, ALibelle, N); },
      [&] { return IServicesConversionNet::CreerDepartement(ABase, ACode, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerRegimeEleve(TBaseXi* ABase, const String& ALibelleLong,
                                                          TypeRepasEleve AGenreRegime, bool AInternat) {
  return CreerParService<IServiceRegimeEleve>(
      ABase, [&](IServiceRegimeEleve& S, Cardinal& N) { S.Creer(ALibelleLong, AGenreRegime, AInternat, N); },
      [&] { return IServicesConversionNet::CreerRegimeEleve(ABase, ALibelleLong, AGenreRegime, AInternat); });
}

Cardinal TServicesConversionNetServices::CreerRegimeSortie(TBaseXi* ABase, const String& ACode,
                                                           const String& ADescription) {
  return CreerParService<IServiceRegimeSortie>(
      ABase, [&](IServiceRegimeSortie& S, Cardinal& N) { S.Creer(ACode, ADescription, N); },
      [&] { return IServicesConversionNet::CreerRegimeSortie(ABase, ACode, ADescription); });
}

Cardinal TServicesConversionNetServices::CreerClassePrev(TBaseXi* ABase, const String& ANom) {
  // The helper speaks of a label, but it passes its text on unread, so a class's name fits. On the
  // table route the name is the one field this method sets.
  return CreerParLibelle<IServiceClassePrev>(
      ABase, ANom, [&] { return CreerDansTable<TXiClassePrev>(ABase, [&](TypeClassePrev& C) { C.Nom = ANom; }); });
}

Cardinal TServicesConversionNetServices::CreerRelationCoursRessource(TBaseXi* ABase, Cardinal ACours,
                                                                    Cardinal ARessource, TypeGenreRessource AGenre) {
  Cardinal Numero = 0;
  // The links between a course and its resources have no table route: the service creates them or
  // ServiceRecense throws. ARessource has a meaning with AGenre alone beside it, since the genre
  // tells which kind of record the number belongs to.
  ServiceRecense<IServiceRelationCoursRessource>(ABase, u"IServiceRelationCoursRessource")
      ->Creer(ACours, ARessource, AGenre, Numero);
  return Numero;
}

void TServicesConversionNetServices::CreerRelationCoursPourLibelleSalle(TBaseXi* ABase, Cardinal ACours,
                                                                       const String& ALibelleSalle) {
  // The room is given by its label and not by its number, so finding it is left to the service.
  // Unlike CreerRelationCoursRessource, the method has no number to give back.
  ServiceRecense<IServiceRelationCoursRessource>(ABase, u"IServiceRelationCoursRessource")
      ->CreerPourLibelleSalle(ACours, ALibelleSalle);
}

void TServicesConversionNetServices::EtiqueterCoursPourConseilSiPasDeja(TBaseXi* ABase, Cardinal ACours,
                                                                        const TypeDomaine& ADomaine) {
  const TRef<IServiceRelationCoursEtiquette> Service = ServiceDeLaBase<IServiceRelationCoursEtiquette>(ABase);
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationCoursEtiquette")}));
  // Whether the course already carries the council's label over ADomaine is settled inside the
  // service. No test is made here, so a repeated call is passed on like the first.
  Service->EtiqueterCoursPourConseilSiPasDeja(ACours, ADomaine);
}

Cardinal TServicesConversionNetServices::CreerRelationAlternancePeriodeCalendrierCalendrier(
    TBaseXi* ABase, TypeOrigineCreationRAPCC AOrigine, Cardinal ANumeroAlternance, Cardinal ANumeroPeriodeCalendrier,
    Cardinal ANumeroCalendrier) {
  Cardinal Numero = 0;
  // The three numbers are all Cardinal and go in the order alternation, calendar period, calendar.
  // The compiler cannot tell them apart, so callers have to keep to that order.
  ServiceRecense<IServiceRelationAlternancePeriodeCalendrierCalendrier>(
      ABase, u"IServiceRelationAlternancePeriodeCalendrierCalendrier")
      ->Creer(AOrigine, ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier, Numero);
  return Numero;
}

void TServicesConversionNetServices::AffecterLesResourcesAuPersonnel(TBaseXi* ABase, const TCardinalDynArray& ARessources,
                                                                     TypeGenreRessource AGenre,
                                                                     Cardinal ANumeroPersonnel) {
  // With OOT_ContinuerSiErreur the outcome is read from the IResultat that comes back. The test
  // below turns a result in error into an exception, which is how the caller learns of it since
  // the method returns nothing; a null result counts as success.
  const TRef<IResultat> Resultat =
      ServiceRecense<IServiceRelationPersonnelRessource>(ABase, u"IServiceRelationPersonnelRessource")
          ->AffecterLesResourcesAuPersonnel(ARessources, AGenre, ANumeroPersonnel, OOT_ContinuerSiErreur);
  if (Resultat && Resultat->EstErreur()) Resultat->Lever();
}

void TServicesConversionNetServices::CreerAnnuellesCalendrier(TBaseXi* ABase, Cardinal ANumeroCalendrier) {
  // Uses the service that creates single links of this kind, but names the calendar alone: which
  // alternations and periods are concerned is left to the service, and no number is returned.
  ServiceRecense<IServiceRelationAlternancePeriodeCalendrierCalendrier>(
      ABase, u"IServiceRelationAlternancePeriodeCalendrierCalendrier")
      ->CreerAnnuellesCalendrier(ANumeroCalendrier);
}

Cardinal TServicesConversionNetServices::CreerInfoMedicale(TBaseXi* ABase, const TypeInfoMedicale& AInfoMedicale) {
  const TRef<IServiceInfoMedicale> Service = ServiceDeLaBase<IServiceInfoMedicale>(ABase);
  // The medical informations fall back on the base class's version and not on the delegate, for
  // their creation as for the change of origin below. Neither method raises the exception naming
  // the service.
  if (!Service) return IServicesConversionNet::CreerInfoMedicale(ABase, AInfoMedicale);
  Cardinal Numero = 0;
  Service->CreerSurModele(AInfoMedicale, Numero);
  return Numero;
}

void TServicesConversionNetServices::ModifierOrigineCreationInfoMedicale(TBaseXi* ABase, Cardinal ANumero,
                                                                         TypeOrigineCreationInfoMedicale AOrigine) {
  const TRef<IServiceInfoMedicale> Service = ServiceDeLaBase<IServiceInfoMedicale>(ABase);
  if (!Service) return IServicesConversionNet::ModifierOrigineCreationInfoMedicale(ABase, ANumero, AOrigine);
  Service->ModifierOrigineCreation(ANumero, AOrigine);
}

Cardinal TServicesConversionNetServices::CreerSymptomeMedical(TBaseXi* ABase, const String& ALibelle) {
  return CreerParService<IServiceSymptomeMedical>(
      ABase, [&](IServiceSymptomeMedical& S, Cardinal& N) { S.Creer(ALibelle, N); },
      [&] { return IServicesConversionNet::CreerSymptomeMedical(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerPartieDeClasse(TBaseXi* ABase, const String& ANom, Cardinal ANumeroClasse,
                                                             Cardinal ANumeroPartition, bool AOptionsCreerRelations) {
  const TRef<IServicePartieDeClasse> Service = ServiceDeLaBase<IServicePartieDeClasse>(ABase);
  // AOptionsCreerRelations goes along on both routes, so whether links are made with the new part
  // is settled by the service or by the base class's version, not by this method.
  if (!Service)
    return IServicesConversionNet::CreerPartieDeClasse(ABase, ANom, ANumeroClasse, ANumeroPartition,
                                                       AOptionsCreerRelations);
  Cardinal Numero = 0;
  Service->Creer(ANom, ANumeroClasse, ANumeroPartition, AOptionsCreerRelations, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerSalle(TBaseXi* ABase, const String& ANom) {
  const TRef<IServiceSalle> Service = ServiceDeLaBase<IServiceSalle>(ABase);
  // On the table route a room is created from its name alone; its other fields keep what
  // CreerDansTable starts a record with.
  if (!Service) return CreerDansTable<TXiSalle>(ABase, [&](TypeSalle& S) { S.Nom = ANom; });
  Cardinal Numero = 0;
  Service->Creer(ANom, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerSite(TBaseXi* ABase, const TypeSite& ASite) {
  const TRef<IServiceSite> Service = ServiceDeLaBase<IServiceSite>(ABase);
  if (!Service) {
    // The table's Creer works on a local copy, so whatever it may write into the record stays out
    // of the caller's ASite. The same copy precedes the other direct calls of a table's Creer
    // further down.
    TypeSite Site = ASite;
    return TableDeLaBase<TXiSite>(ABase).Creer(Site);
  }
  Cardinal Numero = 0;
  Service->CreerSurModele(ASite, Numero);
  return Numero;
}

// Shared by the four staff methods below, which have neither a table route nor the delegate: it
// gives a non-null service or throws. The linking of resources to the staff uses another interface
// and does not pass here.
TRef<IServicePersonnel> TServicesConversionNetServices::ServicePersonnel(TBaseXi* ABase) {
  const TRef<IServicePersonnel> Service = ServiceDeLaBase<IServicePersonnel>(ABase);
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePersonnel")}));
  return Service;
}

Cardinal TServicesConversionNetServices::CreerPersonnel(TBaseXi* ABase, const String& ANom, const String& APrenom) {
  Cardinal Numero = 0;
  // Declared in the if, the result lives through both the test and Lever. An error is raised
  // before Numero is returned, so a caller does not take a number from a failed creation; a null
  // result counts as success.
  if (const TRef<IResultat> Resultat = ServicePersonnel(ABase)->Creer(ANom, APrenom, Numero); Resultat && Resultat->EstErreur())
    Resultat->Lever();
  return Numero;
}

void TServicesConversionNetServices::ModifierFonctionPersonnel(TBaseXi* ABase, Cardinal ANumeroPersonnel,
                                                               Cardinal ANumeroFonction) {
  ServicePersonnel(ABase)->ModifierFonction(ANumeroPersonnel, ANumeroFonction);
}

Cardinal TServicesConversionNetServices::CreerPersonnelEntierement(TBaseXi* ABase, const TypePersonnel& APersonnel) {
  Cardinal Numero = 0;
  const TypePersonnel& P = APersonnel;
  // Where CreerPersonnel gives a name and a first name, this takes the fields over one by one in
  // the order the service expects. Several are numbers of other records: civility, function, the
  // two authentifiants, contact details, authorisation. They are passed untranslated, so they must
  // be valid in ABase. NumeroAuthentifiant comes before NumeroAuthentifiantCAS. A field added to
  // the record is not carried until it is listed here.
  if (const TRef<IResultat> Resultat = ServicePersonnel(ABase)->CreerEntierement(
          P.OrigineCreation, P.Nom, P.Prenom, P.NumeroCivilite, P.NumeroFonction, P.NumeroAuthentifiant,
          P.NumeroAuthentifiantCAS, P.NumeroCoordonnees, P.NumeroAutorisation, P.AutoriseSanction, P.PresidentConseil,
          P.DestinataireInfosGenerales, P.DestinataireInfosParent, Numero);
      Resultat && Resultat->EstErreur())
    Resultat->Lever();
  return Numero;
}

void TServicesConversionNetServices::SupprimerPersonnels(TBaseXi* ABase, const TCardinalDynArray& ANumerosPersonnels) {
  ServicePersonnel(ABase)->SupprimerTableau(ANumerosPersonnels, OOT_ContinuerSiErreur);
}

void TServicesConversionNetServices::ConvoquerPresidentConseilDeCours(TBaseXi* ABase, Cardinal AIdentCours,
                                                                      Cardinal ANumeroPersonnel) {
  const TRef<IServiceConvocationConseil> Service = ServiceDeLaBase<IServiceConvocationConseil>(ABase);
  // The base class's version gets the course's ident as received: the translation into numbers
  // below is made for the service route alone.
  if (!Service) return IServicesConversionNet::ConvoquerPresidentConseilDeCours(ABase, AIdentCours, ANumeroPersonnel);
  // The caller names the course by its ident, while the councils' table is asked with the course's
  // number, so one is turned into the other first.
  const Cardinal Cours = TableDeLaBase<TXiCours>(ABase).NumeroDeIdent(AIdentCours);
  // A 0 stands for "not found" at both lookups. An unknown course skips the second one and leaves
  // Conseil at 0, so it ends in the same exception as a course that has no council.
  const Cardinal Conseil = Cours ? TableDeLaBase<TXiConseilDeClasse>(ABase).GetNumeroConseilDeCours(Cours) : 0;
  if (!Conseil) throw Exception(u"Conseil de classe introuvable");
  Cardinal Numero = 0;
  // The convocation is created as compulsory, in the president's role. Its number is a required
  // output of the service but is not used, since the method returns nothing.
  Service->CreerObligatoire(Conseil, GCC_President, ANumeroPersonnel, Numero);
}

Cardinal TServicesConversionNetServices::CreerPeriodeCalendrier(TBaseXi* ABase, const TypePeriodeCalendrier& APeriode) {
  // One copy serves both routes, since the two lambdas capture it by reference. Whichever one runs
  // may write into it without touching the caller's APeriode.
  TypePeriodeCalendrier Periode = APeriode;
  return CreerParService<IServicePeriodeCalendrier>(
      ABase, [&](IServicePeriodeCalendrier& S, Cardinal& N) { S.CreerSurModele(Periode, 0, N); },
      [&] { return TableDeLaBase<TXiPeriodeCalendrier>(ABase).Creer(Periode); });
}

Cardinal TServicesConversionNetServices::CreerAlternance(TBaseXi* ABase, TypeOrigineCreationAlternance AOrigine,
                                                         const String& ACode, Cardinal ANumerateur,
                                                         const TypeChoixFrequencePlace& AChoixFrequence,
                                                         const TypeDomaine& ADomaine) {
  // The numerator, the frequency and the domain are handed on together with the code, with no
  // check here that they agree with one another: both routes receive the same five values.
  return CreerParService<IServiceAlternance>(
      ABase, [&](IServiceAlternance& S, Cardinal& N) { S.Creer(AOrigine, ACode, ANumerateur, AChoixFrequence, ADomaine, N); },
      [&] { return IServicesConversionNet::CreerAlternance(ABase, AOrigine, ACode, ANumerateur, AChoixFrequence, ADomaine); });
}

Cardinal TServicesConversionNetServices::CreerNatureSupport(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceNatureSupport>(ABase, ALibelle,
                                                [&] { return IServicesConversionNet::CreerNatureSupport(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerNiveau(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceNiveau>(ABase, ALibelle, [&] { return IServicesConversionNet::CreerNiveau(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerPoleDisciplinaire(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServicePoleDisciplinaire>(
      ABase, ALibelle, [&] { return IServicesConversionNet::CreerPoleDisciplinaire(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerModaliteAffectation(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceModaliteAffectation>(
      ABase, ALibelle, [&] { return IServicesConversionNet::CreerModaliteAffectation(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerRelationAssouplissementMatiereRessource(
    TBaseXi* ABase, const TypeRelationAssouplissementMatiereRessource& ARelation) {
  // No service is looked up for these links: the table creates them from a copy, whether or not
  // the base has its services. Creer returns the new number directly, so no output variable is
  // needed.
  TypeRelationAssouplissementMatiereRessource Relation = ARelation;
  return TableDeLaBase<TXiRelationAssouplissementMatiereRessource>(ABase).Creer(Relation);
}

Cardinal TServicesConversionNetServices::CreerMatiereGEP(TBaseXi* ABase, const TypeMatiereGEP& AMatiereGEP) {
  TypeMatiereGEP MatiereGEP = AMatiereGEP;
  return TableDeLaBase<TXiMatiereGEP>(ABase).Creer(MatiereGEP);
}

Cardinal TServicesConversionNetServices::CreerRelationMatiereMatiereGEP(TBaseXi* ABase, Cardinal ANumeroMatiere,
                                                                        Cardinal ANumeroMatiereGEP,
                                                                        const String& ACodeMatiereGEP,
                                                                        const String& AMatriculeMatiereGEP) {
  // The link holds the GEP subject's code and matricule next to its number. They are stored as
  // given and not compared with the record that ANumeroMatiereGEP points to, so the caller has to
  // bring values that agree.
  return CreerDansTable<TXiRelationMatiereMatiereGEP>(ABase, [&](TypeRelationMatiereMatiereGEP& R) {
    R.NumeroMatiere = ANumeroMatiere;
    R.NumeroMatiereGEP = ANumeroMatiereGEP;
    R.CodeMatiereGEP = ACodeMatiereGEP;
    R.MatriculeMatiereGEP = AMatriculeMatiereGEP;
  });
}

// Builds the object first and touches the dictionary afterwards, so a failure during construction
// leaves the published services as they were. AAutres is moved into the new object; a null one is
// accepted and shows later, when an operation that needs it makes Autres throw.
void PublierServicesConversionNet(TRef<IServicesConversionNet> AAutres) {
  const TRef<TServicesConversionNetServices> Services{Construire<TServicesConversionNetServices>(std::move(AAutres))};
  // The entry under this IID is taken out before the new one goes in, so publishing twice leaves
  // the latest services in place and not two. A lookup made between the two lines would find none,
  // hence publication belongs before the conversions start.
  TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(Services));
}

// The removal goes by IID and not by instance: whatever is registered under IServicesConversionNet
// at that moment is taken out, whoever published it.
void RetirerServicesConversionNet() { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }

Cardinal TServicesConversionNetServices::CreerBulletin(TBaseXi* ABase, const String& ANom) {
  return CreerBulletinTable(ABase, ANom);
}

Cardinal TServicesConversionNetServices::CreerMention(TBaseXi* ABase, const String& ALibelle) {
  // A mention without its service is created by a table routine, while the statement layouts just
  // below go to the base class's version. Both go through CreerParLibelle, which does not care
  // where the fallback leads as long as it returns a number.
  return CreerParLibelle<IServiceMention>(ABase, ALibelle, [&] { return CreerMentionTable(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerMaquetteReleve(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceMaquetteReleve>(ABase, ALibelle,
                                                 [&] { return IServicesConversionNet::CreerMaquetteReleve(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerPeriodeNotation(TBaseXi* ABase, const TypePeriodeNotation& APeriode) {
  // Through the periods' service (each class given its link, each teaching service its setting),
  // then the record's origin and dates.
  return CreerParService<IServicePeriodeNotation>(
      ABase,
      [&](IServicePeriodeNotation& S, Cardinal& N) {
        const TypePeriodeDeNotation& I = APeriode.InfosPeriodeNotation;
        // Creer has arguments for the label, the abbreviation, the notation settings and the
        // modifiable mark, and no more. The settings are read from the nested
        // InfosPeriodeNotation, while the rest comes from the period itself.
        S.Creer(APeriode.Libelle, APeriode.Abreviation, I.GenreNotation, I.NotationTrimestrielle, I.NotationSemestrielle,
                APeriode.Modifiable, N);
        // Modifier needs the number that Creer has just put in N, so the two calls cannot change
        // places. It receives the complete period, which repeats the values already given and adds
        // those for which Creer has no argument.
        S.Modifier(N, APeriode);
      },
      [&] {
        // On the table route a single creation from the complete record is enough, with no change
        // to follow. This lambda asks for the period's record and nothing more.
        TypePeriodeNotation Periode = APeriode;
        return TableDeLaBase<TXiPeriodeNotation>(ABase).Creer(Periode);
      });
}

void TServicesConversionNetServices::ModifierLibellePeriodeNotation(TBaseXi* ABase, Cardinal ANumero,
                                                                     const String& ALibelle) {
  if (const TRef<IServicePeriodeNotation> Service = ServiceDeLaBase<IServicePeriodeNotation>(ABase))
    return Service->ModifierLibelle(ANumero, ALibelle);
  ModifierDansTable<TXiPeriodeNotation>(ABase, ANumero, [&](TypePeriodeNotation& P) { P.Libelle = ALibelle; });
}

Cardinal TServicesConversionNetServices::CreerRelationNiveauPeriodeNotation(TBaseXi* ABase, Cardinal ANumeroPeriode,
                                                                          Cardinal ANumeroNiveau) {
  // The arguments come in the reverse order of the method's name: the period first, then the
  // level. Both are Cardinal, so an exchanged call compiles and links the wrong records.
  return CreerParService<IServiceRelationNiveauPeriodeNotation>(
      ABase, [&](IServiceRelationNiveauPeriodeNotation& S, Cardinal& N) { S.Creer(ANumeroPeriode, ANumeroNiveau, N); },
      [&] {
        return CreerDansTable<TXiRelationNiveauPeriodeNotation>(ABase, [&](TypeRelationNiveauPeriodeNotation& R) {
          R.NumeroPeriodeNotation = ANumeroPeriode;
          R.NumeroNiveau = ANumeroNiveau;
        });
      });
}

Cardinal TServicesConversionNetServices::CreerSequenceAbsence(TBaseXi* ABase, const String& ACode,
                                                              const String& AChaineHeureDebut,
                                                              const String& AChaineHeureFin, Byte AGenre) {
  // The start and end hours arrive as text and the genre as a plain Byte. They are passed on
  // unread, so their interpretation belongs to the table routine, which is the single route here.
  return CreerSequenceAbsenceTable(ABase, ACode, AChaineHeureDebut, AChaineHeureFin, AGenre);
}

Cardinal TServicesConversionNetServices::CreerEtiquetteCours(TBaseXi* ABase, const TypeEtiquetteCours& AEtiquette) {
  // The copy is made before the routes part, because both the service's CreerSurModele and the
  // table's Creer are called with it. The caller's AEtiquette therefore stays as it was on either
  // route.
  TypeEtiquetteCours Etiquette = AEtiquette;
  if (const TRef<IServiceEtiquetteCours> Service = ServiceDeLaBase<IServiceEtiquetteCours>(ABase)) {
    Cardinal Numero = 0;
    Service->CreerSurModele(Etiquette, Numero);
    return Numero;
  }
  return TableDeLaBase<TXiEtiquetteCours>(ABase).Creer(Etiquette);
}

void TServicesConversionNetServices::ModifierRaisonEtiquetteCours(TBaseXi* ABase, Cardinal ANumero,
                                                                  const String& ARaison) {
  if (const TRef<IServiceEtiquetteCours> Service = ServiceDeLaBase<IServiceEtiquetteCours>(ABase))
    return Service->ModifierRaison(ANumero, ARaison);
  ModifierDansTable<TXiEtiquetteCours>(ABase, ANumero, [&](TypeEtiquetteCours& E) { E.Raison = ARaison; });
}

void TServicesConversionNetServices::SupprimerEtiquetteCours(TBaseXi* ABase, Cardinal ANumero) {
  if (const TRef<IServiceEtiquetteCours> Service = ServiceDeLaBase<IServiceEtiquetteCours>(ABase))
    return Service->Supprimer(ANumero);
  TXiEtiquetteCours& Table = TableDeLaBase<TXiEtiquetteCours>(ABase);
  // The check comes before the links are removed: a refusal raised here leaves the label and its
  // links to the courses as they were. Placed after the loop, it would come when the links are
  // already gone.
  TServicesBase::VerifierArticleSupprimable(&Table, ANumero);
  TXiRelationCoursEtiquette& Relations = TableDeLaBase<TXiRelationCoursEtiquette>(ABase);
  // The links go before the label itself, so that no link is left pointing to a deleted record. On
  // the service route this method does not touch the links and makes a single call.
  for (const Cardinal R : Relations.RelationsDEtiquette(ANumero)) Relations.Supprimer(R);
  Table.Supprimer(ANumero);
}

Cardinal TServicesConversionNetServices::CreerCategorieCahierDeTexte(TBaseXi* ABase, const String& ALibelle) {
  return CreerParService<IServiceCategorieCahierDeTexte>(
      ABase, [&](IServiceCategorieCahierDeTexte& S, Cardinal& N) { S.Creer(ALibelle, N); },
      [&] {
        return CreerDansTable<TXiCategorieCahierDeTexte>(ABase,
                                                         [&](TypeCategorieCahierDeTexte& C) { C.Libelle = ALibelle; });
      });
}

Cardinal TServicesConversionNetServices::CreerContenuDeCahierDeTexte(TBaseXi* ABase, Cardinal ANumeroCahierDeTexte,
                                                                     Cardinal ANumeroCategorie, const String& ATitre,
                                                                     const String& ALibelle) {
  Cardinal Numero = 0;
  // With the service, one call creates the content and attaches it to the entry. The table route
  // below does the same in three steps: the check of the entry, the content, then the link.
  if (const TRef<IServiceContenuDeCours> Service = ServiceDeLaBase<IServiceContenuDeCours>(ABase)) {
    Service->CreerDeCahierDeTexte(ANumeroCahierDeTexte, ANumeroCategorie, ATitre, ALibelle, Numero);
    return Numero;
  }
  // The entry first: a content is never left without its link.
  TXiCahierDeTexte& Cahiers = TableDeLaBase<TXiCahierDeTexte>(ABase);
  if (!Cahiers.ArticleExiste(ANumeroCahierDeTexte)) throw EExceptionArticleInexistant(&Cahiers, ANumeroCahierDeTexte);
  // The content is created before the link because the link stores its number. The category is set
  // by number and is not checked here.
  Numero = CreerDansTable<TXiContenuDeCours>(ABase, [&](TypeContenuDeCours& C) {
    C.NumeroCategorie = ANumeroCategorie;
    C.Titre = ATitre;
    C.Libelle = ALibelle;
  });
  // The helper places the content last among the entry's contents. It returns the link's number,
  // which is dropped here: the caller is given the content's number, on this route as on the
  // service's.
  CreerElementDansTable(ABase, ANumeroCahierDeTexte, tGECDT_ContenuDeCours, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerRelationCahierDeTexteElement(TBaseXi* ABase,
                                                                           Cardinal ANumeroCahierDeTexte,
                                                                           TypeGenreElementCDT AGenre,
                                                                           Cardinal ANumeroElement) {
  // The number returned is the link's and not the element's. On the table route the entry has to
  // exist, while ANumeroElement is stored as given, to be read together with AGenre.
  return CreerParService<IServiceRelationCahierDeTexteElement>(
      ABase, [&](IServiceRelationCahierDeTexteElement& S, Cardinal& N) {
        S.Creer(ANumeroCahierDeTexte, AGenre, ANumeroElement, N);
      },
      [&] { return CreerElementDansTable(ABase, ANumeroCahierDeTexte, AGenre, ANumeroElement); });
}

void TServicesConversionNetServices::ModifierModificationClientDevoir(TBaseXi* ABase, Cardinal ANumeroDevoir,
                                                                      bool AModificationClient) {
  // This mark on an assignment has no table route, so a base whose list does not hold
  // IServiceDevoir gets the exception and the mark is not written.
  ServiceRecense<IServiceDevoir>(ABase, u"IServiceDevoir")->ModifierModificationClient(ANumeroDevoir, AModificationClient);
}

Cardinal TServicesConversionNetServices::CreerVisaCahierDeTexte(TBaseXi* ABase, const TypeVisaCahierDeTexte& AVisa) {
  TypeVisaCahierDeTexte Visa = AVisa;
  return TableDeLaBase<TXiVisaCahierDeTexte>(ABase).Creer(Visa);
}

Cardinal TServicesConversionNetServices::CreerNiveauDAcquisition(TBaseXi* ABase, const TypeNiveauDAcquisition& ANiveau) {
  // The model replaces the new record as a whole, ActifPour included, so
  // ModifierActifPourNiveauDAcquisition is needed just to change the set on a level that already
  // exists.
  return CreerDansTable<TXiNiveauDAcquisition>(ABase, [&](TypeNiveauDAcquisition& N) { N = ANiveau; });
}

Cardinal TServicesConversionNetServices::CreerPilierDeCompetence(TBaseXi* ABase, const TypePilierDeCompetence& APilier) {
  // Pillars are created on the table even when the base has IServicePilierDeCompetence. That
  // service is used for the changes of code, labels and order.
  return CreerDansTable<TXiPilierDeCompetence>(ABase, [&](TypePilierDeCompetence& P) { P = APilier; });
}

Cardinal TServicesConversionNetServices::CreerRelationClassePilierDeCompetence(TBaseXi* ABase, Cardinal ANumeroClasse,
                                                                              Cardinal ANumeroPilier,
                                                                              Cardinal ANumeroPalier) {
  // The link ties three records together: class, pillar and level of the framework. The three
  // numbers are all Cardinal and come in that order; here they are assigned by name, so the order
  // matters to the caller's argument list alone.
  return CreerDansTable<TXiRelationClassePilierDeCompetence>(ABase, [&](TypeRelationClassePilierDeCompetence& R) {
    R.NumeroClasse = ANumeroClasse;
    R.NumeroPilierDeCompetence = ANumeroPilier;
    R.NumeroPalier = ANumeroPalier;
  });
}

Cardinal TServicesConversionNetServices::CreerRelationElevePilierDeCompetence(TBaseXi* ABase, Cardinal ANumeroEleve,
                                                                             Cardinal ANumeroPilier,
                                                                             Cardinal ANumeroPalier,
                                                                             Cardinal ANumeroService) {
  // Besides the pillar and the level, a pupil's link carries ANumeroService, which a class's link
  // does not have. The acquisition level is not set here:
  // ModifierNiveauDAcquisitionRelationElevePilier sets it afterwards, using the number returned.
  return CreerDansTable<TXiRelationElevePilierDeCompetence>(ABase, [&](TypeRelationElevePilierDeCompetence& R) {
    R.NumeroEleve = ANumeroEleve;
    R.NumeroPilierDeCompetence = ANumeroPilier;
    R.NumeroPalier = ANumeroPalier;
    R.NumeroService = ANumeroService;
  });
}

void TServicesConversionNetServices::ModifierActifPourNiveauDAcquisition(TBaseXi* ABase, Cardinal ANumero,
                                                                          Byte AActifPour) {
  ModifierDansTable<TXiNiveauDAcquisition>(ABase, ANumero, [&](TypeNiveauDAcquisition& N) {
    // The set is emptied before it is filled, so the byte replaces the former choice instead of
    // adding to it: a bit at 0 takes its member out.
    N.ActifPour = TypeChoixValidationCompetence{};
    // Bits 0 to 2 select the values 0 to 2 of TypeGenreValidationCompetence. With AActifPour at 5,
    // binary 101, the values 0 and 2 are included and 1 is left out. Higher bits are not looked
    // at, so 8 gives an empty set.
    for (Integer Bit = 0; Bit < 3; ++Bit)
      if ((AActifPour >> Bit) & 1) N.ActifPour.Inclure(static_cast<TypeGenreValidationCompetence>(Bit));
  });
}

void TServicesConversionNetServices::ModifierNiveauDAcquisitionRelationElevePilier(TBaseXi* ABase, Cardinal ANumero,
                                                                                   Cardinal ANiveau) {
  // The level is stored by its number, and the rest of the link stays as it was. The number is not
  // checked against the table of acquisition levels here.
  ModifierDansTable<TXiRelationElevePilierDeCompetence>(
      ABase, ANumero, [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroNiveauDAcquisition = ANiveau; });
}

void TServicesConversionNetServices::ModifierServiceRelationElevePilier(TBaseXi* ABase, Cardinal ANumero,
                                                                        Cardinal ANumeroService) {
  ModifierDansTable<TXiRelationElevePilierDeCompetence>(
      ABase, ANumero, [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroService = ANumeroService; });
}

void TServicesConversionNetServices::ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                                                       Cardinal ANiveau) {
  // The level changes alone and DateEvaluation keeps its value. A caller who moves both has to
  // call the method below as well; neither one calls the other.
  ModifierDansTable<TXiRelationEleveCompetence>(
      ABase, ANumero, [&](TypeRelationEleveCompetence& R) { R.NumeroNiveauDAcquisition = ANiveau; });
}

void TServicesConversionNetServices::ModifierDateEvaluationRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                                                   TDateTime ADate) {
  ModifierDansTable<TXiRelationEleveCompetence>(ABase, ANumero,
                                              [&](TypeRelationEleveCompetence& R) { R.DateEvaluation = ADate; });
}

Cardinal TServicesConversionNetServices::CreerRelationEleveSousItem(TBaseXi* ABase,
                                                                    const TypeRelationEleveSousItem& ARelation) {
  return CreerDansTable<TXiRelationEleveSousItem>(ABase, [&](TypeRelationEleveSousItem& R) { R = ARelation; });
}

bool TServicesConversionNetServices::SupprimerPilierDeCompetenceApresChargement(TBaseXi* ABase, Cardinal ANumero,
                                                                               const String& ARaison) {
  // A shortcut with the table's name fixed, so the exception for an unknown table cannot arise. A
  // result of false means that the preparation refused and the pillar is still in the table, so
  // callers have to read the answer before taking it as gone.
  return SupprimerReferentielApresChargement(ABase, u"PILIERDECOMPETENCE", ANumero, ARaison);
}

Cardinal TServicesConversionNetServices::CreerMotifAbsenceEleve(TBaseXi* ABase, const TypeMotifAbsenceEleve& AMotif) {
  // Both routes are given the complete model, so its fields travel without being named here and
  // one added to the type needs no change. The lateness reasons and the resources' absence reasons
  // below are created in the same way.
  return CreerParService<IServiceMotifAbsenceEleve>(
      ABase, [&](IServiceMotifAbsenceEleve& S, Cardinal& N) { S.CreerSurModele(AMotif, N); },
      [&] { return CreerDansTable<TXiMotifAbsenceEleve>(ABase, [&](TypeMotifAbsenceEleve& M) { M = AMotif; }); });
}

Cardinal TServicesConversionNetServices::CreerMotifRetard(TBaseXi* ABase, const TypeMotifRetard& AMotif) {
  return CreerParService<IServiceMotifRetard>(
      ABase, [&](IServiceMotifRetard& S, Cardinal& N) { S.CreerSurModele(AMotif, N); },
      [&] { return CreerDansTable<TXiMotifRetard>(ABase, [&](TypeMotifRetard& M) { M = AMotif; }); });
}

Cardinal TServicesConversionNetServices::CreerSMSType(TBaseXi* ABase, const TypeSMSTypeCP& ASMSType) {
  // No service is looked up for the message templates: the table creates them from the complete
  // model, whatever the base's list holds.
  return CreerDansTable<TXiSMSType>(ABase, [&](TypeSMSTypeCP& S) { S = ASMSType; });
}

Cardinal TServicesConversionNetServices::CreerMotifAbsenceRessource(TBaseXi* ABase,
                                                                   const TypeMotifAbsenceRessource& AMotif) {
  return CreerParService<IServiceMotifAbsenceRessource>(
      ABase, [&](IServiceMotifAbsenceRessource& S, Cardinal& N) { S.CreerSurModele(AMotif, N); },
      [&] { return CreerDansTable<TXiMotifAbsenceRessource>(ABase, [&](TypeMotifAbsenceRessource& M) { M = AMotif; }); });
}

Cardinal TServicesConversionNetServices::CreerGroupe(TBaseXi* ABase, const String& ANom, bool ACreeParKRT,
                                                     bool AMAJAutoDepuisKRT) {
  return CreerParService<IServiceGroupe>(
      ABase, [&](IServiceGroupe& S, Cardinal& N) { S.Creer(ANom, ACreeParKRT, AMAJAutoDepuisKRT, N); },
      [&] { return IServicesConversionNet::CreerGroupe(ABase, ANom, ACreeParKRT, AMAJAutoDepuisKRT); });
}

Cardinal TServicesConversionNetServices::CreerMetaMatiere(TBaseXi* ABase, const String& ALibelle,
                                                          const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence) {
  // The pillar is given by number next to the two labels, so a subject that refers to one can be
  // created after the pillar, once its number is known. Short and long labels are both text and go
  // in that order on each route.
  return CreerParService<IServiceMetaMatiere>(
      ABase, [&](IServiceMetaMatiere& S, Cardinal& N) { S.Creer(ALibelle, ALibelleLong, ANumeroPilierDeCompetence, N); },
      [&] { return IServicesConversionNet::CreerMetaMatiere(ABase, ALibelle, ALibelleLong, ANumeroPilierDeCompetence); });
}

Cardinal TServicesConversionNetServices::CreerMatiere(TBaseXi* ABase, const String& ALibelle, const String& ACode,
                                                      Cardinal ANumeroMetaMatiere, Integer ACouleur) {
  // The service's Creer takes two more flags, fixed at false for a subject created here. The base
  // class's version is not given them, so a change to these values affects the service route
  // alone.
  return CreerParService<IServiceMatiere>(
      ABase, [&](IServiceMatiere& S, Cardinal& N) { S.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, false, false, N); },
      [&] { return IServicesConversionNet::CreerMatiere(ABase, ALibelle, ACode, ANumeroMetaMatiere, ACouleur); });
}

Cardinal TServicesConversionNetServices::CreerFiliere(TBaseXi* ABase, TypeGenreFiliere AGenre,
                                                      const String& ALibelleCourt, const String& ALibelleLong) {
  const TRef<IServiceFiliere> Service = ServiceDeLaBase<IServiceFiliere>(ABase);
  // The genre is an enumerated type and comes first; the two labels after it are both text, the
  // short one before the long one, and the compiler would accept them exchanged.
  if (!Service) return IServicesConversionNet::CreerFiliere(ABase, AGenre, ALibelleCourt, ALibelleLong);
  Cardinal Numero = 0;
  Service->Creer(AGenre, ALibelleCourt, ALibelleLong, Numero);
  return Numero;
}

Cardinal TServicesConversionNetServices::CreerGenreEtablissement(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceGenreEtablissement>(
      ABase, ALibelle, [&] { return IServicesConversionNet::CreerGenreEtablissement(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerContrat(TBaseXi* ABase, const String& ACode) {
  // A contract is known by a code and not by a label. The helper passes its single text on unread,
  // so the code reaches Creer as given.
  return CreerParLibelle<IServiceContrat>(ABase, ACode, [&] { return IServicesConversionNet::CreerContrat(ABase, ACode); });
}

Cardinal TServicesConversionNetServices::CreerEtablissementBase(TBaseXi* ABase, TypeRangEtablissement ARang,
                                                                const String& ANom, const String& ANumeroRNE) {
  // Creates from a rank, a name and an RNE number. CreerEtablissement, below, looks for another
  // interface and takes a complete record instead: the two are not interchangeable, and each
  // returns a number belonging to its own kind of record.
  return CreerParService<IServiceEtablissementBase>(
      ABase, [&](IServiceEtablissementBase& S, Cardinal& N) { S.Creer(ARang, ANom, ANumeroRNE, N); },
      [&] { return IServicesConversionNet::CreerEtablissementBase(ABase, ARang, ANom, ANumeroRNE); });
}

Cardinal TServicesConversionNetServices::CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement) {
  return CreerParService<IServiceEtablissement>(
      ABase, [&](IServiceEtablissement& S, Cardinal& N) { S.CreerSurModele(AEtablissement, N); },
      [&] { return IServicesConversionNet::CreerEtablissement(ABase, AEtablissement); });
}

void TServicesConversionNetServices::ModifierCoordonneesEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                                                      const TypeCoordonneesEtablissement& ACoordonnees) {
  const TRef<IServiceEtablissement> Service = ServiceDeLaBase<IServiceEtablissement>(ABase);
  // The contact details are replaced as one block, so the caller supplies them complete. The use
  // of the establishment is a separate change, made by the next method through the same service,
  // and neither one calls the other.
  if (!Service) return IServicesConversionNet::ModifierCoordonneesEtablissement(ABase, ANumeroEtablissement, ACoordonnees);
  Service->ModifierCoordonnees(ANumeroEtablissement, ACoordonnees);
}

void TServicesConversionNetServices::ModifierUtilisationEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                                                      const TypeUtilisationsEtablissement& AUtilisation) {
  const TRef<IServiceEtablissement> Service = ServiceDeLaBase<IServiceEtablissement>(ABase);
  if (!Service) return IServicesConversionNet::ModifierUtilisationEtablissement(ABase, ANumeroEtablissement, AUtilisation);
  Service->ModifierUtilisation(ANumeroEtablissement, AUtilisation);
}

Cardinal TServicesConversionNetServices::AjouterPublicAActualite(TBaseXi* ABase, TypeGenreInternetPublic AGenrePublic,
                                                                 Cardinal ANumeroPublic, Cardinal ANumeroActualite) {
  // The audience is designated by a pair: AGenrePublic tells which kind of record ANumeroPublic
  // belongs to. The two Cardinal numbers are audience first, news item second; the method for
  // events below follows the same order.
  return CreerParService<IServiceInternetRelationActualitePublic>(
      ABase,
      [&](IServiceInternetRelationActualitePublic& S, Cardinal& N) {
        S.AjouterPublicAActualite(AGenrePublic, ANumeroPublic, ANumeroActualite, N);
      },
      [&] { return IServicesConversionNet::AjouterPublicAActualite(ABase, AGenrePublic, ANumeroPublic, ANumeroActualite); });
}

Cardinal TServicesConversionNetServices::AjouterPublicAEvenement(TBaseXi* ABase, TypeGenreInternetPublic AGenrePublic,
                                                                 Cardinal ANumeroPublic, Cardinal ANumeroEvenement) {
  return CreerParService<IServiceInternetRelationEvenementPublic>(
      ABase,
      [&](IServiceInternetRelationEvenementPublic& S, Cardinal& N) {
        S.AjouterPublicAEvenement(AGenrePublic, ANumeroPublic, ANumeroEvenement, N);
      },
      [&] { return IServicesConversionNet::AjouterPublicAEvenement(ABase, AGenrePublic, ANumeroPublic, ANumeroEvenement); });
}

Cardinal TServicesConversionNetServices::CreerRelationRessourceEleveAvecDates(TBaseXi* ABase, Cardinal ANumeroRessource,
                                                                              TypeGenreRessource AGenreRessource,
                                                                              Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                              TDateTime ADateFin) {
  // The interface looked up is IServiceRelationRessourceEleveDor. A base whose list holds just
  // IServiceRelationRessourceEleve therefore takes the fallback, where the same five values are
  // given to the base class's version.
  return CreerParService<IServiceRelationRessourceEleveDor>(
      ABase,
      [&](IServiceRelationRessourceEleveDor& S, Cardinal& N) {
        S.CreerAvecDates(ANumeroRessource, AGenreRessource, ANumeroEleve, ADateDebut, ADateFin, N);
      },
      [&] {
        return IServicesConversionNet::CreerRelationRessourceEleveAvecDates(ABase, ANumeroRessource, AGenreRessource,
                                                                            ANumeroEleve, ADateDebut, ADateFin);
      });
}

Cardinal TServicesConversionNetServices::CreerPonderation(TBaseXi* ABase, Double ANumerateur, Double ADenominateur,
                                                          bool ADepuisSTSWEB) {
  // The numerator and the denominator are passed on undivided: 3 and 2 stay a pair and do not
  // become 1.5. ADepuisSTSWEB goes with them on both routes.
  return CreerParService<IServicePonderation>(
      ABase, [&](IServicePonderation& S, Cardinal& N) { S.Creer(ANumerateur, ADenominateur, ADepuisSTSWEB, N); },
      [&] { return IServicesConversionNet::CreerPonderation(ABase, ANumerateur, ADenominateur, ADepuisSTSWEB); });
}

Cardinal TServicesConversionNetServices::CreerModalite(TBaseXi* ABase, Cardinal ANumeroModaliteGEP,
                                                       TypeOrigineCreationModalite AOrigine, const String& ACode,
                                                       const String& ALibelle) {
  // The number of the GEP modality comes first and the origin second, before the code and the
  // label. The last two are both text, so their order is the one the compiler cannot check.
  return CreerParService<IServiceModalite>(
      ABase, [&](IServiceModalite& S, Cardinal& N) { S.Creer(ANumeroModaliteGEP, AOrigine, ACode, ALibelle, N); },
      [&] { return IServicesConversionNet::CreerModalite(ABase, ANumeroModaliteGEP, AOrigine, ACode, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerModaliteService(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceModaliteService>(
      ABase, ALibelle, [&] { return IServicesConversionNet::CreerModaliteService(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerLibelleCours(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceLibelleCours>(
      ABase, ALibelle, [&] { return IServicesConversionNet::CreerLibelleCours(ABase, ALibelle); });
}

Cardinal TServicesConversionNetServices::CreerModeleTravailAFaire(TBaseXi* ABase, Cardinal ANumeroProfesseur,
                                                                  const String& ALibelle,
                                                                  TypeGenreTravailAFaire AGenreTAF) {
  // The template is created for one teacher, given by number, with its label and its genre. The
  // number is passed on unchecked, so it has to be the teacher's number in ABase.
  return CreerParService<IServiceModeleTravailAFaire>(
      ABase, [&](IServiceModeleTravailAFaire& S, Cardinal& N) { S.Creer(ANumeroProfesseur, ALibelle, AGenreTAF, N); },
      [&] { return IServicesConversionNet::CreerModeleTravailAFaire(ABase, ANumeroProfesseur, ALibelle, AGenreTAF); });
}

Cardinal TServicesConversionNetServices::CreerStatut(TBaseXi* ABase, const String& ALibelle,
                                                     TypeStatutProfesseur AStatut,
                                                     TypeOrigineCreationStatutProfesseur AOrigine) {
  // The status and the origin are two distinct types, so they cannot be exchanged unnoticed. Both
  // are given at creation, and no later change of origin is needed for a status.
  return CreerParService<IServiceStatut>(
      ABase, [&](IServiceStatut& S, Cardinal& N) { S.Creer(ALibelle, AStatut, AOrigine, N); },
      [&] { return IServicesConversionNet::CreerStatut(ABase, ALibelle, AStatut, AOrigine); });
}

// orientation
// The catalogue, its level links, natures, opinions and models through their services when the
// base's list holds them, else by the tables' checked creations.
Cardinal TServicesConversionNetServices::CreerOrientation(TBaseXi* ABase, const String& ALibelle, TypeCycle ACycle) {
  return CreerParService<IServiceOrientation>(
      ABase, [&](IServiceOrientation& S, Cardinal& N) { S.Creer(ALibelle, ACycle, N); },
      [&] { return CreerOrientationTable(ABase, ALibelle, ACycle); });
}
// The catalogue is built from the top down: the number given by CreerOrientation is needed here,
// and those given by CreerSpecialite and CreerOption are needed by CreerRelationSpecialiteOption.
Cardinal TServicesConversionNetServices::CreerSpecialite(TBaseXi* ABase, const String& ALibelle,
                                                         Cardinal ANumeroOrientation) {
  return CreerParService<IServiceSpecialite>(
      ABase, [&](IServiceSpecialite& S, Cardinal& N) { S.Creer(ALibelle, ANumeroOrientation, N); },
      [&] { return CreerSpecialiteTable(ABase, ALibelle, ANumeroOrientation); });
}
Cardinal TServicesConversionNetServices::CreerOption(TBaseXi* ABase, const String& AOption1, const String& AOption2,
                                                     const String& AOption3) {
  return CreerParService<IServiceOption>(
      ABase, [&](IServiceOption& S, Cardinal& N) { S.Creer(AOption1, AOption2, AOption3, N); },
      [&] { return CreerOptionTable(ABase, AOption1, AOption2, AOption3); });
}
Cardinal TServicesConversionNetServices::CreerRelationSpecialiteOption(TBaseXi* ABase, Cardinal ANumeroOption,
                                                                       Cardinal ANumeroSpecialite) {
  // The option comes first and the speciality second, contrary to the method's name. Both are
  // Cardinal, so an exchanged call would compile and tie the wrong records together.
  return CreerParService<IServiceRelationSpecialiteOption>(
      ABase, [&](IServiceRelationSpecialiteOption& S, Cardinal& N) { S.Creer(ANumeroOption, ANumeroSpecialite, N); },
      [&] { return CreerRelationSpecialiteOptionTable(ABase, ANumeroOption, ANumeroSpecialite); });
}
Cardinal TServicesConversionNetServices::CreerRelationOrientationNiveau(TBaseXi* ABase, Cardinal ANumeroOrientation,
                                                                        Cardinal ANumeroNiveau, Cardinal ANumeroNature) {
  // The link carries a nature as well as its two ends, given by a number such as the one
  // CreerNature returns. The order is orientation, level, nature on both routes, and all three are
  // Cardinal.
  return CreerParService<IServiceRelationOrientationNiveau>(
      ABase, [&](IServiceRelationOrientationNiveau& S, Cardinal& N) { S.Creer(ANumeroOrientation, ANumeroNiveau, ANumeroNature, N); },
      [&] { return CreerRelationOrientationNiveauTable(ABase, ANumeroOrientation, ANumeroNiveau, ANumeroNature); });
}
Cardinal TServicesConversionNetServices::CreerAvisOrientation(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceAvisOrientation>(ABase, ALibelle, [&] { return CreerAvisOrientationTable(ABase, ALibelle); });
}
Cardinal TServicesConversionNetServices::CreerModeleOrientation(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceModeleOrientation>(ABase, ALibelle,
                                                    [&] { return CreerModeleOrientationTable(ABase, ALibelle); });
}
Cardinal TServicesConversionNetServices::CreerModeleOrientationSurModele(TBaseXi* ABase,
                                                                         const TypeModeleOrientation& AModele) {
  // Looks for the same service as CreerModeleOrientation but gives it a complete record. It suits
  // a model whose fields other than the label have to be kept, since the creation by label passes
  // nothing else.
  return CreerParService<IServiceModeleOrientation>(
      ABase, [&](IServiceModeleOrientation& S, Cardinal& N) { S.CreerSurModele(AModele, N); },
      [&] { return CreerModeleOrientationSurModeleTable(ABase, AModele); });
}
// The natures through their service when the base's list holds it (a user's nature: the built-in
// natures' manager gives it its origin afterwards).
Cardinal TServicesConversionNetServices::CreerNature(TBaseXi* ABase, const String& ALibelle) {
  return CreerParLibelle<IServiceNature>(ABase, ALibelle, [&] { return CreerNatureTable(ABase, ALibelle); });
}
// internships and meetings
// The kinds through their service when the base's list holds it (a user's kind: the built-in
// kinds' manager gives it its origin afterwards).
Cardinal TServicesConversionNetServices::CreerTypeDeStage(TBaseXi* ABase, const String& ALibelle) {
  return CreerParService<IServiceTypeDeStage>(
      ABase, [&](IServiceTypeDeStage& S, Cardinal& N) { S.Creer(ALibelle, N); },
      [&] {
        return CreerDansTable<TXiTypeDeStage>(ABase, [&](TypeTypeDeStage& T) {
          T.Libelle = ALibelle;
          // On the table route the origin is worked out from the label at once, so a label that
          // OrigineDeLibelle recognises gets its origin at creation without waiting for the
          // manager.
          T.OrigineCreation = TXiTypeDeStage::OrigineDeLibelle(ALibelle);
        });
      });
}
Cardinal TServicesConversionNetServices::CreerDatesStage(TBaseXi* ABase, Cardinal ANumeroStage, TDateTime ADateDebut,
                                                         TDateTime ADateFin) {
  // The dates are stored in a record of their own that points to the internship by number, so the
  // internship has to be created first for that number to be known. The two dates are stored as
  // given, with no comparison between them.
  return CreerDansTable<TXiDatesStage>(ABase, [&](TypeDatesStage& D) {
    D.NumeroStage = ANumeroStage;
    D.DateDebut = ADateDebut;
    D.DateFin = ADateFin;
  });
}
Cardinal TServicesConversionNetServices::CreerDatesSession(TBaseXi* ABase, Cardinal ANumeroSession,
                                                           TDateTime ADateDebut, TDateTime ADateFin) {
  // Built like the internships' dates, with the session's number in place of the internship's. The
  // number returned is that of the dates' record and not the session's.
  return CreerDansTable<TXiDatesSession>(ABase, [&](TypeDatesSession& D) {
    D.NumeroSession = ANumeroSession;
    D.DateDebut = ADateDebut;
    D.DateFin = ADateFin;
  });
}
// The teacher of an oldest internship through the links' service (the next rank among the
// internship's teacher links) when the base's list holds it, else the table's checked creation.
Cardinal TServicesConversionNetServices::CreerRelationStageProfesseur(TBaseXi* ABase, Cardinal ANumeroStage,
                                                                      Cardinal ANumeroProfesseur) {
  return CreerParService<IServiceRelationStageProfesseur>(
      ABase, [&](IServiceRelationStageProfesseur& S, Cardinal& N) { S.Creer(ANumeroStage, ANumeroProfesseur, N); },
      [&] {
        return CreerDansTable<TXiRelationStageProfesseur>(ABase, [&](TypeRelationStageProfesseur& R) {
          R.NumeroStage = ANumeroStage;
          R.NumeroProfesseur = ANumeroProfesseur;
        });
      });
}
Cardinal TServicesConversionNetServices::CreerRelationRencontreMatiere(TBaseXi* ABase, Cardinal ANumeroRencontre,
                                                                       Cardinal ANumeroMatiere,
                                                                       Cardinal ANumeroMatiereUtilisateur) {
  // The link is filled once, before the routes part, so the service's model and the table's record
  // have the same content. The braces give the fields other than the three numbers their default
  // or zero value.
  TypeRelationRencontreMatiere R{};
  R.NumeroRencontre = ANumeroRencontre;
  R.NumeroMatiere = ANumeroMatiere;
  R.NumeroMatiereUtilisateur = ANumeroMatiereUtilisateur;
  // The table's lambda calls its record X because R is the model captured from outside: a
  // parameter named R would hide it, and the assignment would copy the new record onto itself.
  return CreerParService<IServiceRelationRencontreMatiere>(
      ABase, [&](IServiceRelationRencontreMatiere& S, Cardinal& N) { S.CreerSurModele(R, N); },
      [&] { return CreerDansTable<TXiRelationRencontreMatiere>(ABase, [&](TypeRelationRencontreMatiere& X) { X = R; }); });
}
void TServicesConversionNetServices::CreerRelationsMetaMatiereEleves(TBaseXi* ABase, const TCardinalDynArray& AEleves,
                                                                     Cardinal ANumeroMetaMatiere,
                                                                     Cardinal ANumeroMatiere) {
  const TRef<IServiceRelationMetaMatiereEleve> Service = ServiceDeLaBase<IServiceRelationMetaMatiereEleve>(ABase);
  // The lookup comes before the pupils' array is read, so a base without this service raises the
  // exception even for an empty array. With the service, the whole array goes in one call, for one
  // pair of numbers.
  if (!Service) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationMetaMatiereEleve")}));
  Service->CreerTableauPourTableauEleve(AEleves, ANumeroMetaMatiere, ANumeroMatiere, OOT_ContinuerSiErreur);
}

}  // namespace qv
