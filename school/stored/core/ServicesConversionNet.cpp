/*
 * Creates and modifies rows of a school base on behalf of conversion code, and builds the login
 * and password of new accounts. A creation method fills a record in a lambda and hands it to
 * CreerDansTable, whose result is the new row's number, fit to be stored as a link in another row;
 * the single-field changes go through ModifierDansTable with an existing number. The methods that
 * belong to another service throw an exception naming it, without reading the base. Account
 * creation first finds the registered services and the login table, then searches for a free
 * login, and submits the finished record last.
 */
#include "school/stored/core/ServicesConversionNet.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/Codage.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "tables/TableDor.h"

namespace qv {

// The extension is looked up by the interface's identifier and then converted to that interface.
// The result can be empty, which is why CreerAuthentifiantPersonnelProfs tests it before use;
// other callers need the same test.
TRef<IServicesConversionNet> GetServicesConversionNet() {
  return Supports<IServicesConversionNet>(TSingletonDictionnaireExtensions::GetExtension(IServicesConversionNet::IID));
}

// The lambda captures the arguments by reference, so it may run only during this call and must not
// be kept for later. The same holds for the other creation and modification methods built this
// way.
Cardinal IServicesConversionNet::CreerFiliere(TBaseXi* ABase, TypeGenreFiliere AGenre, const String& ALibelleCourt,
                                              const String& ALibelleLong) {
  return CreerDansTable<TXiFiliere>(ABase, [&](TypeFiliere& F) {
    F.Genre = AGenre;
    F.LibelleCourt = ALibelleCourt;
    F.LibelleLong = ALibelleLong;
  });
}

// The whole record is assigned, so each field of F takes the caller's value and nothing prepared
// in F beforehand survives. The caller must therefore pass a fully initialised record, not just
// the fields it cares about.
Cardinal IServicesConversionNet::CreerFonctionPersonnel(TBaseXi* ABase, const TypeFonctionPersonnel& AFonction) {
  return CreerDansTable<TXiFonctionPersonnel>(ABase, [&](TypeFonctionPersonnel& F) { F = AFonction; });
}

// The origin is stored beside the label as given; it is not deduced from the label or from the
// base.
Cardinal IServicesConversionNet::CreerFonctionProf(TBaseXi* ABase, TypeOrigineCreationFonctionProf AOrigine,
                                                   const String& ALibelle) {
  return CreerDansTable<TXiFonctionProf>(ABase, [&](TypeFonctionProf& F) {
    F.OrigineCreation = AOrigine;
    F.Libelle = ALibelle;
  });
}

// Only the label is assigned. The other fields keep whatever the record held when the lambda was
// called, unlike the methods that copy a complete record over it.
Cardinal IServicesConversionNet::CreerGenreEtablissement(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiGenreEtablissement>(ABase, [&](TypeGenreEtablissement& G) { G.Libelle = ALibelle; });
}

// Two linked rows are made. The establishment holds the name and RNE number, while the base row
// holds only the rank and a reference to that establishment.
Cardinal IServicesConversionNet::CreerEtablissementBase(TBaseXi* ABase, TypeRangEtablissement ARang,
                                                        const String& ANom, const String& ANumeroRNE) {
  // This row has to come first because the second one stores its number. If the call returns 12,
  // the base row gets NumeroEtablissement = 12; in the opposite order there would be no number to
  // store.
  const Cardinal NumeroEtablissement = CreerDansTable<TXiEtablissement>(ABase, [&](TypeEtablissement& E) {
    E.Nom = ANom;
    E.NumeroRNE = ANumeroRNE;
  });
  return CreerDansTable<TXiEtablissementBase>(ABase, [&](TypeEtablissementBase& B) {
    B.Rang = ARang;
    B.NumeroEtablissement = NumeroEtablissement;
  });
}

// Copies a model establishment except for its link to coordinates, which starts at 0 in the new
// row.
Cardinal IServicesConversionNet::CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement) {
  return CreerDansTable<TXiEtablissement>(ABase, [&](TypeEtablissement& E) {
    E = AEtablissement;
    // This must follow the copy, which would otherwise bring the model's link back. A model with
    // NumeroCoordonnees = 7 gives a row with 0, so the new establishment does not point at the
    // coordinates row of the model.
    E.NumeroCoordonnees = 0;
  });
}

Cardinal IServicesConversionNet::CreerGrade(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiGrade>(ABase, [&](TypeGrade& G) { G.Libelle = ALibelle; });
}

// The code comes before the label here and in CreerRegimeSortie and CreerModalite, whereas
// CreerMatiere takes the label first. Both are strings, so swapped arguments still compile.
Cardinal IServicesConversionNet::CreerDepartement(TBaseXi* ABase, const String& ACode, const String& ALibelle) {
  return CreerDansTable<TXiDepartement>(ABase, [&](TypeDepartement& D) {
    D.Code = ACode;
    D.Libelle = ALibelle;
  });
}
Cardinal IServicesConversionNet::CreerZone(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiZone>(ABase, [&](TypeZone& Z) { Z.Libelle = ALibelle; });
}
// The meal regime and the boarding flag are stored independently. Neither is derived from the
// other, so the caller is responsible for a pair that makes sense together.
Cardinal IServicesConversionNet::CreerRegimeEleve(TBaseXi* ABase, const String& ALibelleLong,
                                                  TypeRepasEleve AGenreRegime, bool AInternat) {
  return CreerDansTable<TXiRegimeEleve>(ABase, [&](TypeRegimeEleve& R) {
    R.LibelleLong = ALibelleLong;
    R.GenreRegime = AGenreRegime;
    R.Internat = AInternat;
  });
}
Cardinal IServicesConversionNet::CreerRegimeSortie(TBaseXi* ABase, const String& ACode, const String& ADescription) {
  return CreerDansTable<TXiRegimeSortie>(ABase, [&](TypeRegimeSortie& R) {
    R.Code = ACode;
    R.Description = ADescription;
  });
}
// A full copy of the caller's record, its creation origin included.
// ModifierOrigineCreationInfoMedicale can change that origin later without touching the rest.
Cardinal IServicesConversionNet::CreerInfoMedicale(TBaseXi* ABase, const TypeInfoMedicale& AInfoMedicale) {
  return CreerDansTable<TXiInfoMedicale>(ABase, [&](TypeInfoMedicale& I) { I = AInfoMedicale; });
}
// Works on an existing row, so ANumero must be a number already present in the table, for example
// one returned by CreerInfoMedicale. The lambda assigns the origin alone, which leaves the label
// and other contents as they are.
void IServicesConversionNet::ModifierOrigineCreationInfoMedicale(TBaseXi* ABase, Cardinal ANumero,
                                                                 TypeOrigineCreationInfoMedicale AOrigine) {
  ModifierDansTable<TXiInfoMedicale>(ABase, ANumero, [&](TypeInfoMedicale& I) { I.OrigineCreation = AOrigine; });
}
Cardinal IServicesConversionNet::CreerSymptomeMedical(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiSymptomeMedical>(ABase, [&](TypeSymptomeMedical& S) { S.Libelle = ALibelle; });
}
// The last argument is stored as a plain row number with no lookup here, so the pillar must
// already have its final number when the subject group is created.
Cardinal IServicesConversionNet::CreerMetaMatiere(TBaseXi* ABase, const String& ALibelle, const String& ALibelleLong,
                                                  Cardinal ANumeroPilierDeCompetence) {
  return CreerDansTable<TXiMetaMatiere>(ABase, [&](TypeMetaMatiere& M) {
    M.Libelle = ALibelle;
    M.LibelleLong = ALibelleLong;
    M.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  });
}
// This method does not look for a level that already bears the label. A caller that wants one row
// per label has to search first and keep the number it finds.
Cardinal IServicesConversionNet::CreerNiveau(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiNiveau>(ABase, [&](TypeNiveau& N) { N.Libelle = ALibelle; });
}
Cardinal IServicesConversionNet::CreerMaquetteReleve(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiMaquetteReleve>(ABase, [&](TypeMaquetteReleve& M) { M.Libelle = ALibelle; });
}

// Shared by the methods below that hand their work to another service. The name passed to Texte
// takes the place of %s, so a refused report card reads "Service non recensé IServiceBulletin".
QV_RESOURCESTRING(SServiceConversionNonRecense, u"Service non recensé %s")

void IServicesConversionNet::ModifierCoordonneesEtablissement(TBaseXi*, Cardinal, const TypeCoordonneesEtablissement&) {
  // The parameters have no names because none is read. The exception leaves before the base is
  // touched, so a caller that catches it finds the establishment unchanged.
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceEtablissement")}));
}

// The utilisation set is replaced as a whole, not merged with the stored one. To add one use, the
// caller must start from the current set, add to it and pass the complete result.
void IServicesConversionNet::ModifierUtilisationEtablissement(TBaseXi* ABase, Cardinal ANumeroEtablissement,
                                                              const TypeUtilisationsEtablissement& AUtilisation) {
  ModifierDansTable<TXiEtablissement>(ABase, ANumeroEtablissement,
                                      [&](TypeEtablissement& E) { E.Utilisation = AUtilisation; });
}

// A number is promised by the signature, but the call ends in an exception, so the caller never
// receives 0 or another value that it could store as a link by mistake.
Cardinal IServicesConversionNet::AjouterPublicAActualite(TBaseXi*, TypeGenreInternetPublic, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInternetRelationActualitePublic")}));
}

// Reports a different service from AjouterPublicAActualite although the parameters are the same,
// so the message tells whether news or an event was being addressed.
Cardinal IServicesConversionNet::AjouterPublicAEvenement(TBaseXi*, TypeGenreInternetPublic, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInternetRelationEvenementPublic")}));
}

// Links a pupil to a resource for a span of dates. The genre must go with the number, because
// resources of different genres live in different tables and may share a number.
Cardinal IServicesConversionNet::CreerRelationRessourceEleveAvecDates(TBaseXi* ABase, Cardinal ANumeroRessource,
                                                                      TypeGenreRessource AGenreRessource,
                                                                      Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                      TDateTime ADateFin) {
  return CreerDansTable<TXiRelationRessourceEleve>(ABase, [&](TypeRelationRessourceEleve& R) {
    R.NumeroRessource = ANumeroRessource;
    R.GenreRessource = AGenreRessource;
    R.NumeroEleve = ANumeroEleve;
    // The dates are stored exactly as received, with no rounding and no comparison of start and
    // end, so the caller supplies them already in order.
    R.DateDebut = ADateDebut;
    R.DateFin = ADateFin;
  });
}

// The tables these services keep are written by their services alone.
Cardinal IServicesConversionNet::CreerPrecisionDroit(TBaseXi*, TypeGenrePrecisionDroit, const TypePrecisionDroitPour&,
                                                    const TypePrecisionDroitSur&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePrecisionDroit")}));
}

// The class name is not examined, so even an empty one leads to the same exception.
Cardinal IServicesConversionNet::CreerClassePrev(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceClassePrev")}));
}

Cardinal IServicesConversionNet::CreerLettreType(TBaseXi*, const TypeLettreTypeCP&, const String&, const TBytes&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceLettreType")}));
}

// The bool is not used to signal this refusal. Code that only tests for false will not see it and
// has to let the exception through or catch it.
bool IServicesConversionNet::ModifierFichierExterne(TBaseXi*, Cardinal, const TBytes&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceFichierExterne")}));
}

Cardinal IServicesConversionNet::CreerInternetCategorie(TBaseXi*, const String&, bool, bool) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInternetCategorie")}));
}

// The eight arguments mix numbers, strings and a flag, and none is checked before the exception,
// so the message says nothing about whether they were valid.
Cardinal IServicesConversionNet::CreerPublicationSurInternet(TBaseXi*, Cardinal, const String&, Cardinal,
                                                             TypeHttpVariable, const String&, Cardinal, bool) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePublicationSurInternet")}));
}

// The course number and the resource number are both Cardinal, so the compiler does not notice if
// they are swapped; the genre applies to the resource.
Cardinal IServicesConversionNet::CreerRelationCoursRessource(TBaseXi*, Cardinal, Cardinal, TypeGenreRessource) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationCoursRessource")}));
}

// Reports the same service as CreerRelationCoursRessource. The text alone does not tell which of
// the two was called.
void IServicesConversionNet::CreerRelationCoursPourLibelleSalle(TBaseXi*, Cardinal, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationCoursRessource")}));
}

// The exception comes before any look at existing labels, so a course that already carries the
// council label is refused in the same way as one that does not.
void IServicesConversionNet::EtiqueterCoursPourConseilSiPasDeja(TBaseXi*, Cardinal, const TypeDomaine&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationCoursEtiquette")}));
}

// Four consecutive strings are taken in the order abbreviation, short label, long label, option
// label. A mistaken order compiles and puts the text in the wrong field, so check each call
// against this order.
Cardinal IServicesConversionNet::CreerExamenScolaire(TBaseXi* ABase, TypeOrigineCreationExamenScolaire AOrigine,
                                                     const String& AAbreviation, const String& ALibelleCourt,
                                                     const String& ALibelleLong, const String& ALibelleOption) {
  return CreerDansTable<TXiExamenScolaire>(ABase, [&](TypeExamenScolaire& E) {
    E.OrigineCreation = AOrigine;
    E.Abreviation = AAbreviation;
    E.LibelleCourt = ALibelleCourt;
    E.LibelleLong = ALibelleLong;
    E.LibelleOption = ALibelleOption;
  });
}

// Follows the pattern of ModifierOrigineCreationInfoMedicale: the row must exist, and its four
// texts are left alone while the origin changes.
void IServicesConversionNet::ModifierOrigineCreationExamenScolaire(TBaseXi* ABase, Cardinal ANumero,
                                                                   TypeOrigineCreationExamenScolaire AOrigine) {
  ModifierDansTable<TXiExamenScolaire>(ABase, ANumero, [&](TypeExamenScolaire& E) { E.OrigineCreation = AOrigine; });
}

Cardinal IServicesConversionNet::CreerBulletin(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceBulletin")}));
}

Cardinal IServicesConversionNet::CreerMention(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceMention")}));
}

// The three methods on marking periods split over two services: creation and renaming name
// IServicePeriodeNotation, while the link with a level has its own service.
Cardinal IServicesConversionNet::CreerPeriodeNotation(TBaseXi*, const TypePeriodeNotation&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePeriodeNotation")}));
}
void IServicesConversionNet::ModifierLibellePeriodeNotation(TBaseXi*, Cardinal, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePeriodeNotation")}));
}
// Both numbers are Cardinal and the caller cannot obtain a link number from this call, so later
// steps that depend on the link are not reached unless the exception is caught.
Cardinal IServicesConversionNet::CreerRelationNiveauPeriodeNotation(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationNiveauPeriodeNotation")}));
}

Cardinal IServicesConversionNet::CreerSequenceAbsence(TBaseXi*, const String&, const String&, const String&, Byte) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSequenceAbsence")}));
}

// Names the same service as CreerInternetCategorie, since the image belongs to a category and not
// to a table of images.
void IServicesConversionNet::CreerImageInternetCategorie(TBaseXi*, Cardinal, const TBytes&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInternetCategorie")}));
}

// A new group gets one name for both products and two flags about its relation to KRT.
Cardinal IServicesConversionNet::CreerGroupe(TBaseXi* ABase, const String& ANom, bool ACreeParKRT,
                                             bool AMAJAutoDepuisKRT) {
  return CreerDansTable<TXiGroupe>(ABase, [&](TypeGroupe& G) {
    // Both name fields receive the same text, so a group created as "3A ANG" reads "3A ANG" on
    // either side. Filling only one would leave the other with the record's earlier content.
    G.NomKRT = ANom;
    G.NomVELTRAC = ANom;
    // The two flags are independent: a group may be marked as created in KRT without being updated
    // automatically from it. Nothing here derives one from the other.
    G.CreeDansKRT = ACreeParKRT;
    G.MAJAutoDepuisKRT = AMAJAutoDepuisKRT;
  });
}

// The label comes before the code. The subject group is referred to by number, so it is created
// first when it is new, typically with CreerMetaMatiere, whose result can be passed here.
Cardinal IServicesConversionNet::CreerMatiere(TBaseXi* ABase, const String& ALibelle, const String& ACode,
                                              Cardinal ANumeroMetaMatiere, Integer ACouleur) {
  return CreerDansTable<TXiMatiere>(ABase, [&](TypeMatiere& M) {
    M.Libelle = ALibelle;
    M.Code = ACode;
    M.NumeroMetaMatiere = ANumeroMetaMatiere;
    // The colour is stored as the integer received, with no conversion of its components.
    M.CouleurMatiere = ACouleur;
  });
}

// The label is free text and the status is an enumerated value; they are stored side by side and
// nothing checks that they agree. Code that decides on the status should use the enumerated field.
Cardinal IServicesConversionNet::CreerStatut(TBaseXi* ABase, const String& ALibelle, TypeStatutProfesseur AStatut,
                                             TypeOrigineCreationStatutProfesseur AOrigine) {
  return CreerDansTable<TXiStatut>(ABase, [&](TypeStatut& S) {
    S.Libelle = ALibelle;
    S.Statut = AStatut;
    S.OrigineCreation = AOrigine;
  });
}

// The teacher methods here all name IServiceProfesseur, whether they create a teacher or change
// one from a model.
Cardinal IServicesConversionNet::CreerProfesseur(TBaseXi*, const TypeProfesseur&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceProfesseur")}));
}

// The teacher, the coordinates and the account arrive together, but the exception comes before any
// of the three is written, so no partial change is left by this call.
void IServicesConversionNet::ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(TBaseXi*, Cardinal,
                                                                                      const TypeProfesseur&,
                                                                                      const TypeCoordonnees&,
                                                                                      const TypeAuthentifiant&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceProfesseur")}));
}

void IServicesConversionNet::ModifierProfesseurSurModeleAvecAuthentifiant(TBaseXi*, Cardinal, const TypeProfesseur&,
                                                                         const TypeAuthentifiant&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceProfesseur")}));
}

Cardinal IServicesConversionNet::CreerSalle(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSalle")}));
}

Cardinal IServicesConversionNet::CreerSite(TBaseXi*, const TypeSite&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSite")}));
}

// This form takes two strings and CreerPersonnelEntierement a complete record; both name the same
// service, so going from one to the other does not avoid the exception.
Cardinal IServicesConversionNet::CreerPersonnel(TBaseXi*, const String&, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePersonnel")}));
}

void IServicesConversionNet::ModifierFonctionPersonnel(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePersonnel")}));
}

Cardinal IServicesConversionNet::CreerPersonnelEntierement(TBaseXi*, const TypePersonnel&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePersonnel")}));
}

// The list is not examined, so an empty one is refused too instead of passing as a deletion with
// nothing to do. A caller with nothing to delete should skip the call.
void IServicesConversionNet::SupprimerPersonnels(TBaseXi*, const TCardinalDynArray&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePersonnel")}));
}

void IServicesConversionNet::ConvoquerPresidentConseilDeCours(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceConvocationConseil")}));
}

// The town comes first and the department second. Both are Cardinal numbers, so a swap compiles
// and would change another town. The department must have its number already, as returned by
// CreerDepartement.
void IServicesConversionNet::ModifierDepartementVille(TBaseXi* ABase, Cardinal ANumeroVille, Cardinal ANumeroDepartement) {
  ModifierDansTable<TXiVille>(ABase, ANumeroVille, [&](TypeVille& V) { V.NumeroDepartement = ANumeroDepartement; });
}

Cardinal IServicesConversionNet::CreerPeriodeCalendrier(TBaseXi*, const TypePeriodeCalendrier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePeriodeCalendrier")}));
}

// Creation by two strings and creation from a model record both end with the same service name.
Cardinal IServicesConversionNet::CreerInspecteurPedagogique(TBaseXi*, const String&, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInspecteurPedagogique")}));
}

Cardinal IServicesConversionNet::CreerInspecteurPedagogiqueSurModele(TBaseXi*, const TypeInspecteurPedagogique&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInspecteurPedagogique")}));
}

Cardinal IServicesConversionNet::CreerFonctionEntreprise(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceFonctionEntreprise")}));
}

// The last two parameters have the same type, so their order matters to any implementation that
// reads them. Here none of the four records is read.
Cardinal IServicesConversionNet::CreerResponsableAvecInfosComplet(TBaseXi*, const TypeResponsable&, const TypeCoordonnees&,
                                                                  const TypeAuthentifiant&, const TypeAuthentifiant&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceResponsable")}));
}

Cardinal IServicesConversionNet::CreerProfesseurHistorique(TBaseXi*, const String&, const String&, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceProfesseurHistorique")}));
}

// Changing an account is refused here, while a new one is submitted through the CreerAuthentifiant
// method of the registered services, as CreerAuthentifiantPersonnelProfs does.
void IServicesConversionNet::ModifierAuthentifiant(TBaseXi*, Cardinal, const TypeAuthentifiant&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceAuthentifiant")}));
}

namespace {

// The most logins tried before a unique one is given up, drawn or numbered.
constexpr Cardinal CEssaisLoginMax = 1000;

}  // namespace

// Draws logins until one is free for the given genre and connection genre. The same login may
// exist under another pair, since the search is limited to this one. The result is not reserved:
// the row must be created before the next login is requested, or the search cannot take it into
// account.
TypeLoginCrypte GenererLoginAleatoire(const TXiAuthentifiant& ATable, TypeGenreAuthentifiant AGenre,
                                      TypeGenreConnexion AGenreConnexion, const std::function<String()>& ATirage) {
  constexpr Integer CLongueur = 16;
  // The bound turns an exhausted or repetitive source into an exception instead of an endless
  // loop.
  for (Cardinal Tirage = 0; Tirage < CEssaisLoginMax; ++Tirage) {
    TypeLoginCrypte Login;
    // An empty std::function tests false, which selects the built-in draw of 16 characters;
    // calling it would throw std::bad_function_call. A supplied source must vary from call to
    // call, because one that repeats a taken login fails all 1000 times.
    Login.SetValeur(ATirage ? ATirage() : TCustomCodage::GetRandomString(CLongueur, false, true, true));
    // Zero means that no row was found, so the login is free. Another value is the number of the
    // row that holds it, and the loop draws again.
    if (ATable.ChercherParLogin(Login, AGenre, AGenreConnexion) == 0) return Login;
  }
  throw Exception(Texte(SImpossibleGenererIdentifiantUnique));
}

// Builds a readable login from the first character of the first name and the surname, then adds a
// number when it is taken. As with the random form, uniqueness is judged within the genre and
// connection genre, and the row has to be created before another login is requested.
TypeLoginCrypte GenererLoginSelonGenre(const TXiAuthentifiant& ATable, const String& ANom, const String& APrenom,
                                       TypeGenreAuthentifiant AGenre, TypeGenreConnexion AGenreConnexion) {
  // For this genre the names are ignored and a random login is returned, so the cleaning and
  // numbering below do not apply to it.
  if (AGenre == GAut_ENT) return GenererLoginAleatoire(ATable, AGenre, AGenreConnexion);
  String Base;
  // Keeps ASCII letters and digits and raises the letters to capitals by arithmetic, which does
  // not depend on a locale. If NomReduit returns "jLe-Goff2", the result is "JLEGOFF2". An empty
  // first name is accepted, because substr at position 0 of an empty string gives an empty string.
  for (char16_t C : NomReduit(APrenom.substr(0, 1) + ANom))
    if ((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9'))
      Base += static_cast<char16_t>(C >= u'a' && C <= u'z' ? C - u'a' + u'A' : C);
  // Reached when no ASCII letter or digit is left, for instance with empty names or a script that
  // NomReduit does not bring to ASCII. Without it the first candidate would be empty and the next
  // ones bare numbers; with it they are ELEVE, ELEVE2, ELEVE3.
  if (Base.empty()) Base = u"ELEVE";
  // The capacity of the login type bounds the base and its number together, not the base alone.
  constexpr size_t CLongueurMax = TypeLoginCrypte::NombreCaracteres;
  // Starts at 1 so that the first candidate has no number. The second is JLEGOFF2, not JLEGOFF1,
  // and the last carries 1000, which makes 1000 candidates in all.
  for (Cardinal Suffixe = 1; Suffixe <= CEssaisLoginMax; ++Suffixe) {
    const String Numero = Suffixe == 1 ? String() : IntToStr(Suffixe);
    TypeLoginCrypte Login;
    // The base is shortened to make room for the number. With a capacity of 10, ABCDEFGHIJKL gives
    // ABCDEFGHIJ, then ABCDEFGHI2, and with suffix 10 ABCDEFGH10. Cutting after the number was
    // added would repeat the first candidate each time. The unsigned subtraction needs a capacity
    // of at least four, the length of "1000".
    Login.SetValeur(Base.substr(0, CLongueurMax - Numero.size()) + Numero);
    if (ATable.ChercherParLogin(Login, AGenre, AGenreConnexion) == 0) return Login;
  }
  throw Exception(Texte(SImpossibleGenererIdentifiantUnique));
}

// The genre has no influence on the result: each one gets eight random characters, drawn with the
// same options as the random login. There is no uniqueness search, since two accounts may share a
// password.
TypeMotDePasseCrypte GenererMotDePasseSelonGenre(TypeGenreAuthentifiant) {
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(TCustomCodage::GetRandomString(8, false, true, true));
  return MotDePasse;
}

// Prepares a complete account record and submits it, returning the number of the new account. It
// throws if the base is null, if its login table is not found, if no services are registered, or
// if no free login turns up.
Cardinal CreerAuthentifiantPersonnelProfs(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                          TypeGenreAuthentifiant AGenre, const TypeMotDePasseCrypte* AMotDePasse,
                                          Boolean AMasquerMDP, TypeGenreConnexion AGenreConnexion) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  // The null test avoids a call through a null base and lets that case join the missing table in
  // the single check below.
  TXiAuthentifiant* Table = ABase ? ABase->ChercherTable<TXiAuthentifiant>() : nullptr;
  // Both are needed further on, the table for defaults and the login search, the services for the
  // creation. Checking them together stops the work before any login is drawn.
  if (!Services || !Table) throw Exception(u"IServiceAuthentifiant");
  TypeAuthentifiant A;
  // Must come before the assignments below. It gives the fields not set here their initial
  // contents, and run later it could overwrite the genre, login or password.
  Table->InitialiserContenu(A);
  A.GenreAuthentifiant = AGenre;
  A.GenreConnexion = AGenreConnexion;
  // The genre pair used for the search is the same as the one stored just above. If they differed,
  // the login would be checked against one group of accounts and saved in another, where it might
  // already exist.
  A.Login = GenererLoginSelonGenre(*Table, ANom, APrenom, AGenre, AGenreConnexion);
  // A null pointer asks for a generated password; otherwise the pointed value is copied into the
  // record, so the caller's object need not outlive the call.
  A.MotDePasse = AMotDePasse ? *AMotDePasse : GenererMotDePasseSelonGenre(AGenre);
  // Stored as requested whether the password was supplied or drawn.
  A.MasquerMDP = AMasquerMDP;
  return Services->CreerAuthentifiant(ABase, A);
}

// The two parts of the weighting are kept as given and no quotient is computed, so 1 and 2 stay 1
// and 2 rather than becoming 0.5. Code that needs the coefficient does the division itself.
Cardinal IServicesConversionNet::CreerPonderation(TBaseXi* ABase, Double ANumerateur, Double ADenominateur,
                                                  bool ADepuisSTSWEB) {
  return CreerDansTable<TXiPonderation>(ABase, [&](TypePonderation& P) {
    P.Numerateur = ANumerateur;
    P.Denominateur = ADenominateur;
    P.DepuisSTSWEB = ADepuisSTSWEB;
  });
}

// A contract starts with its code alone; other details stay as they were in the record handed to
// the lambda.
Cardinal IServicesConversionNet::CreerContrat(TBaseXi* ABase, const String& ACode) {
  return CreerDansTable<TXiContrat>(ABase, [&](TypeContrat& C) { C.Code = ACode; });
}

// The numerator, the frequency choice and the domain are stored together without being compared.
// They describe one alternation, so the caller must supply values that agree with each other.
Cardinal IServicesConversionNet::CreerAlternance(TBaseXi* ABase, TypeOrigineCreationAlternance AOrigine,
                                                 const String& ACode, Cardinal ANumerateur,
                                                 const TypeChoixFrequencePlace& AChoixFrequence,
                                                 const TypeDomaine& ADomaine) {
  return CreerDansTable<TXiAlternance>(ABase, [&](TypeAlternance& A) {
    A.OrigineCreation = AOrigine;
    A.Code = ACode;
    A.Numerateur = ANumerateur;
    A.ChoixFrequence = AChoixFrequence;
    // The assignment puts the caller's domain into the record as a whole, and it is not merged
    // with a domain already there.
    A.DomaineAlternance = ADomaine;
  });
}

// This and the other label-only creations below assign the text unchanged, with no trimming and no
// change of case, so labels that differ by a space remain different.
Cardinal IServicesConversionNet::CreerNatureSupport(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiNatureSupport>(ABase, [&](TypeNatureSupport& N) { N.Libelle = ALibelle; });
}

Cardinal IServicesConversionNet::CreerPoleDisciplinaire(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiPoleDisciplinaire>(ABase, [&](TypePoleDisciplinaire& P) { P.Libelle = ALibelle; });
}
Cardinal IServicesConversionNet::CreerLibelleCours(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiLibelleCours>(ABase, [&](TypeLibelleCours& L) { L.Libelle = ALibelle; });
}
// Takes a GEP number, an origin, a code and a label. The GEP number is an ordinary field, not the
// number of the new row, which is the one returned and the one to use in links.
Cardinal IServicesConversionNet::CreerModalite(TBaseXi* ABase, Cardinal ANumeroModaliteGEP,
                                               TypeOrigineCreationModalite AOrigine, const String& ACode,
                                               const String& ALibelle) {
  return CreerDansTable<TXiModalite>(ABase, [&](TypeModalite& M) {
    M.NumeroModaliteGEP = ANumeroModaliteGEP;
    M.OrigineCreation = AOrigine;
    M.Code = ACode;
    M.Libelle = ALibelle;
  });
}
Cardinal IServicesConversionNet::CreerModaliteAffectation(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiModaliteAffectation>(ABase, [&](TypeModaliteAffectation& M) { M.Libelle = ALibelle; });
}
Cardinal IServicesConversionNet::CreerModaliteService(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiModaliteService>(ABase, [&](TypeModaliteService& M) { M.Libelle = ALibelle; });
}
// The template belongs to a teacher through a plain number, so the teacher's row has to have its
// number first. The genre is stored beside the label and is not deduced from it.
Cardinal IServicesConversionNet::CreerModeleTravailAFaire(TBaseXi* ABase, Cardinal ANumeroProfesseur,
                                                          const String& ALibelle, TypeGenreTravailAFaire AGenreTAF) {
  return CreerDansTable<TXiModeleTravailAFaire>(ABase, [&](TypeModeleTravailAFaire& M) {
    M.NumeroProfesseur = ANumeroProfesseur;
    M.Libelle = ALibelle;
    M.GenreTAF = AGenreTAF;
  });
}
// The last flag is unnamed because it has no effect on the row: true and false give the same class
// part.
Cardinal IServicesConversionNet::CreerPartieDeClasse(TBaseXi* ABase, const String& ANom, Cardinal ANumeroClasse,
                                                     Cardinal ANumeroPartition, bool) {
  return CreerDansTable<TXiPartieDeClasse>(ABase, [&](TypePartieDeClasse& P) {
    P.Nom = ANom;
    // The class and the partition are both referred to by number and stored without checking here
    // that the partition belongs to that class; the caller keeps the two consistent.
    P.NumeroClasse = ANumeroClasse;
    P.NumeroPartition = ANumeroPartition;
  });
}
Cardinal IServicesConversionNet::CreerRelationAssouplissementMatiereRessource(
    TBaseXi*, const TypeRelationAssouplissementMatiereRessource&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationAssouplissementMatiereRessource")}));
}

Cardinal IServicesConversionNet::CreerMatiereGEP(TBaseXi*, const TypeMatiereGEP&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceMatiereGEP")}));
}

// Links a subject to a GEP subject, which has its own service in CreerMatiereGEP. The two messages
// differ, so the text shows whether the subject or the link was refused.
Cardinal IServicesConversionNet::CreerRelationMatiereMatiereGEP(TBaseXi*, Cardinal, Cardinal, const String&,
                                                                const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationMatiereMatiereGEP")}));
}

Cardinal IServicesConversionNet::CreerRelationAlternancePeriodeCalendrierCalendrier(TBaseXi*, TypeOrigineCreationRAPCC,
                                                                                Cardinal, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationAlternancePeriodeCalendrierCalendrier")}));
}
// Carries the same service name as the creation of a single link just above, because the yearly
// entries are links of that kind.
void IServicesConversionNet::CreerAnnuellesCalendrier(TBaseXi*, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationAlternancePeriodeCalendrierCalendrier")}));
}

// The list of personnel is not looked at, so an empty list throws as well; callers with nobody to
// assign should not call.
void IServicesConversionNet::AffecterLesResourcesAuPersonnel(TBaseXi*, const TCardinalDynArray&, TypeGenreRessource,
                                                             Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationPersonnelRessource")}));
}

// Creating, re-explaining and deleting a course label share one service. Attaching a label to a
// course is a different one, named by EtiqueterCoursPourConseilSiPasDeja.
Cardinal IServicesConversionNet::CreerEtiquetteCours(TBaseXi*, const TypeEtiquetteCours&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceEtiquetteCours")}));
}
void IServicesConversionNet::ModifierRaisonEtiquetteCours(TBaseXi*, Cardinal, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceEtiquetteCours")}));
}
void IServicesConversionNet::SupprimerEtiquetteCours(TBaseXi*, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceEtiquetteCours")}));
}
Cardinal IServicesConversionNet::CreerCategorieCahierDeTexte(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceCategorieCahierDeTexte")}));
}
// The service is named after the content of a course and not after the method, which matters when
// searching the code from the text of an exception.
Cardinal IServicesConversionNet::CreerContenuDeCahierDeTexte(TBaseXi*, Cardinal, Cardinal, const String&, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceContenuDeCours")}));
}
Cardinal IServicesConversionNet::CreerVisaCahierDeTexte(TBaseXi*, const TypeVisaCahierDeTexte&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceVisaCahierDeTexte")}));
}
// Pupil absences, resource absences and late arrivals each name their own service, so the three
// reasons can be told apart in the message.
Cardinal IServicesConversionNet::CreerMotifAbsenceEleve(TBaseXi*, const TypeMotifAbsenceEleve&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceMotifAbsenceEleve")}));
}
Cardinal IServicesConversionNet::CreerMotifAbsenceRessource(TBaseXi*, const TypeMotifAbsenceRessource&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceMotifAbsenceRessource")}));
}
Cardinal IServicesConversionNet::CreerMotifRetard(TBaseXi*, const TypeMotifRetard&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceMotifRetard")}));
}
// discipline
Cardinal IServicesConversionNet::CreerNaturePunition(TBaseXi*, const TypeNaturePunition&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceNaturePunition")}));
}
Cardinal IServicesConversionNet::CreerNatureSanction(TBaseXi*, const TypeNatureSanction&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceNatureSanction")}));
}
// For actors, places and objects of a file, creation and modification name the same service; only
// the call stack tells which of the two was attempted.
Cardinal IServicesConversionNet::CreerActeurDossier(TBaseXi*, const TypeActeurDossier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceActeurDossier")}));
}
void IServicesConversionNet::ModifierActeurDossier(TBaseXi*, Cardinal, const TypeActeurDossier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceActeurDossier")}));
}
Cardinal IServicesConversionNet::CreerLieuDossier(TBaseXi*, const TypeLieuDossier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceLieuDossier")}));
}
void IServicesConversionNet::ModifierLieuDossier(TBaseXi*, Cardinal, const TypeLieuDossier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceLieuDossier")}));
}
Cardinal IServicesConversionNet::CreerObjetDossier(TBaseXi*, const TypeObjetDossier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceObjetDossier")}));
}
void IServicesConversionNet::ModifierObjetDossier(TBaseXi*, Cardinal, const TypeObjetDossier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceObjetDossier")}));
}
// The date is not examined, so no value of it, zero included, avoids the exception.
Cardinal IServicesConversionNet::CreerReportPunition(TBaseXi*, TDateTime) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceReportPunition")}));
}
Cardinal IServicesConversionNet::CreerSMSType(TBaseXi*, const TypeSMSTypeCP&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSMSType")}));
}
// diplomas, natures, sectors, councils
Cardinal IServicesConversionNet::CreerNature(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceNature")}));
}
Cardinal IServicesConversionNet::CreerSecteurDActivite(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSecteurDActivite")}));
}
// Three numbers come in a row before the text, so the compiler offers no help with their order.
// The subject group and the exam have their own creation methods above, whose results are such
// numbers.
Cardinal IServicesConversionNet::AjouterMetaMatiereALExamenScolaire(TBaseXi*, Cardinal, Cardinal, Cardinal, const String&,
                                                                    Word, bool, bool) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationExamenScolaireMetaMatiere")}));
}
Cardinal IServicesConversionNet::CreerInfosBrevetEleve(TBaseXi*, Cardinal, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInfosBrevetEleve")}));
}
// Names the service of the pupil's brevet information. CreerAvisChefDEtablissement further down
// names another service in spite of the similar method name, so the two are not interchangeable.
void IServicesConversionNet::ModifierAvisChefDEtablissement(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceInfosBrevetEleve")}));
}
Cardinal IServicesConversionNet::CreerRelationCahierDeTexteElement(TBaseXi*, Cardinal, TypeGenreElementCDT, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationCahierDeTexteElement")}));
}
void IServicesConversionNet::ModifierModificationClientDevoir(TBaseXi*, Cardinal, bool) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceDevoir")}));
}

Cardinal IServicesConversionNet::CreerNiveauDAcquisition(TBaseXi*, const TypeNiveauDAcquisition&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceNiveauDAcquisition")}));
}
// Takes a Byte rather than a bool for the active state, so a value is not reduced to true or false
// at this call.
void IServicesConversionNet::ModifierActifPourNiveauDAcquisition(TBaseXi*, Cardinal, Byte) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceNiveauDAcquisition")}));
}
Cardinal IServicesConversionNet::CreerPilierDeCompetence(TBaseXi*, const TypePilierDeCompetence&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePilierDeCompetence")}));
}
Cardinal IServicesConversionNet::CreerRelationClassePilierDeCompetence(TBaseXi*, Cardinal, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationClassePilierDeCompetence")}));
}
Cardinal IServicesConversionNet::CreerRelationElevePilierDeCompetence(TBaseXi*, Cardinal, Cardinal, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationElevePilierDeCompetence")}));
}
// This method and the next concern the link between a pupil and a pillar. The two after them
// concern the link between a pupil and a competence, which is another service with row numbers of
// its own.
void IServicesConversionNet::ModifierNiveauDAcquisitionRelationElevePilier(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationElevePilierDeCompetence")}));
}
void IServicesConversionNet::ModifierServiceRelationElevePilier(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationElevePilierDeCompetence")}));
}
void IServicesConversionNet::ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationEleveCompetence")}));
}
void IServicesConversionNet::ModifierDateEvaluationRelationEleveCompetence(TBaseXi*, Cardinal, TDateTime) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationEleveCompetence")}));
}
Cardinal IServicesConversionNet::CreerRelationEleveSousItem(TBaseXi*, const TypeRelationEleveSousItem&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationEleveSousItem")}));
}
// The exception takes the place of a false result, so a caller must not read a failure to delete
// from the return value alone.
bool IServicesConversionNet::SupprimerPilierDeCompetenceApresChargement(TBaseXi*, Cardinal, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePilierDeCompetence")}));
}
Cardinal IServicesConversionNet::CreerPalier(TBaseXi*, const TypePalier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePalier")}));
}
void IServicesConversionNet::ModifierPalier(TBaseXi*, Cardinal, const TypePalier&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePalier")}));
}
// The exception is thrown before either level is read, so an exchange is never left half done by
// this call.
void IServicesConversionNet::EchangerOrdrePaliers(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePalier")}));
}
void IServicesConversionNet::ModifierCodeEtLibellesPilierDeCompetence(TBaseXi*, Cardinal, const String&, const String&,
                                                                      const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePilierDeCompetence")}));
}
// The order is a signed Integer whereas the pillar is a Cardinal number; keep the two apart when
// adding arguments.
void IServicesConversionNet::ModifierOrdrePilierDeCompetence(TBaseXi*, Cardinal, Integer) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServicePilierDeCompetence")}));
}
Cardinal IServicesConversionNet::CreerRelationPalierPilierDeCompetence(TBaseXi*, const TypeRelationPalierPilierDeCompetence&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationPalierPilierDeCompetence")}));
}
void IServicesConversionNet::ModifierRelationPalierPilierDeCompetence(TBaseXi*, Cardinal,
                                                                      const TypeRelationPalierPilierDeCompetence&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationPalierPilierDeCompetence")}));
}
// Acts on the link between a level and a pillar, not on the pillar itself, hence the service name.
void IServicesConversionNet::ModifierAvecSousItemsRelationPalierPilier(TBaseXi*, Cardinal, bool) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationPalierPilierDeCompetence")}));
}
Cardinal IServicesConversionNet::CreerElementPilierDeCompetence(TBaseXi*, const TypeElementPilierDeCompetence&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceElementPilierDeCompetence")}));
}
// The label and the level of a pillar element are changed by separate calls that name the same
// service, so a caller wanting both changes makes two calls.
void IServicesConversionNet::ModifierLibelleElementPilierDeCompetence(TBaseXi*, Cardinal, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceElementPilierDeCompetence")}));
}
void IServicesConversionNet::ModifierPalierElementPilierDeCompetence(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceElementPilierDeCompetence")}));
}
Cardinal IServicesConversionNet::CreerCompetence(TBaseXi*, const TypeCompetence&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceCompetence")}));
}
void IServicesConversionNet::ModifierCompetence(TBaseXi*, Cardinal, const TypeCompetence&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceCompetence")}));
}
Cardinal IServicesConversionNet::CreerSousItem(TBaseXi*, const TypeSousItem&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSousItem")}));
}
void IServicesConversionNet::ModifierSousItem(TBaseXi*, Cardinal, const TypeSousItem&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSousItem")}));
}
// The only refusal here whose service name comes from the caller: ANomStocke fills the message, so
// passing "IServicePalier" gives "Service non recensé IServicePalier". An empty name would leave
// the message without a service.
bool IServicesConversionNet::SupprimerReferentielApresChargement(TBaseXi*, const String& ANomStocke, Cardinal,
                                                                 const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {ANomStocke}));
}

// orientation
Cardinal IServicesConversionNet::CreerOrientation(TBaseXi*, const String&, TypeCycle) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceOrientation")}));
}
Cardinal IServicesConversionNet::CreerSpecialite(TBaseXi*, const String&, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceSpecialite")}));
}
// Three strings in a row, so their order is not checked by the compiler.
Cardinal IServicesConversionNet::CreerOption(TBaseXi*, const String&, const String&, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceOption")}));
}
// A speciality and an option are tied by number, and each has its own creation method and service;
// the link is a third one.
Cardinal IServicesConversionNet::CreerRelationSpecialiteOption(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationSpecialiteOption")}));
}
Cardinal IServicesConversionNet::CreerRelationOrientationNiveau(TBaseXi*, Cardinal, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationOrientationNiveau")}));
}
Cardinal IServicesConversionNet::CreerAvisOrientation(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceAvisOrientation")}));
}
Cardinal IServicesConversionNet::CreerAvisChefDEtablissement(TBaseXi*, const TypeAvisChefDEtablissement&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceAvisChefDEtablissement")}));
}
// A bare label and a complete model record are two ways into the same service.
Cardinal IServicesConversionNet::CreerModeleOrientation(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceModeleOrientation")}));
}
Cardinal IServicesConversionNet::CreerModeleOrientationSurModele(TBaseXi*, const TypeModeleOrientation&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceModeleOrientation")}));
}
// internships and meetings
Cardinal IServicesConversionNet::CreerTypeDeStage(TBaseXi*, const String&) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceTypeDeStage")}));
}
// The dates of an internship and those of a session have identical parameter lists but different
// services. The first number says which parent the dates belong to, so it must match the method
// chosen.
Cardinal IServicesConversionNet::CreerDatesStage(TBaseXi*, Cardinal, TDateTime, TDateTime) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceDatesStage")}));
}
Cardinal IServicesConversionNet::CreerDatesSession(TBaseXi*, Cardinal, TDateTime, TDateTime) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceDatesSession")}));
}
Cardinal IServicesConversionNet::CreerRelationStageProfesseur(TBaseXi*, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationStageProfesseur")}));
}
Cardinal IServicesConversionNet::CreerRelationRencontreMatiere(TBaseXi*, Cardinal, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationRencontreMatiere")}));
}
// The list of pupils is not read, so the exception comes once for the whole call, not once per
// pupil, and also comes for an empty list.
void IServicesConversionNet::CreerRelationsMetaMatiereEleves(TBaseXi*, const TCardinalDynArray&, Cardinal, Cardinal) {
  throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceRelationMetaMatiereEleve")}));
}

}  // namespace qv
