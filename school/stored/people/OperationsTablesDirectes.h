// The reading's conversions' operations made on the base's tables themselves, for a base that
// offers no service for them (the civilities, classes, history classes...) and for those that
// go through no service (the letter templates, report cards, absence sequences...): each
// operation acts on the base's real table through its checked operation (so that the change is
// recorded as any change of the base) and raises as the table does; a base without the table
// raises too.
//
//   const Cardinal N = CreerClasseTable(Base, u"", true);  // the built-in empty class
#pragma once

#include "core/base/Types.h"
#include "core/objets/TypeHttpVariable.h"
#include "school/tables/communication/TableDor_LettreType.enregistrement.h"
#include "school/tables/lists/TableDor_Civilite.enregistrement.h"

namespace qv {

class TBaseXi;

// IServiceCivilite.ModifierOrigineCreation: the civility takes that origin.
void ModifierOrigineCreationCiviliteTable(TBaseXi* ABase, Cardinal ANumero, TypeOrigineCreationCivilite AOrigine);
// IServiceCivilite.CreerSurModele: the civility as given (its ident given by the table).
Cardinal CreerCiviliteTable(TBaseXi* ABase, const TypeCivilite& ACivilite);
// IServiceClasse.Creer: a class of that name with the table's defaults and a new constraints
// record of the constraints table's defaults; with ACreationClasseParDefaut the built-in empty
// class (origin OCCL_Vide, without level nor report template).
Cardinal CreerClasseTable(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut);
// IServiceClasseHistorique.Creer: a history class of that name and level.
Cardinal CreerClasseHistoriqueTable(TBaseXi* ABase, const String& ANom, Cardinal ANumeroNiveau);

struct IServicesConversionNet;
// IServiceLettreType.Creer: the model file ANomFichier (relative to the templates' folder, genre
// 2) registered through AServices.CreerFichierExterne with AContenu's size and MD5, then the
// template as given with that file, present.
Cardinal CreerLettreTypeTable(TBaseXi* ABase, IServicesConversionNet& AServices, const TypeLettreTypeCP& ALettreType,
                              const String& ANomFichier, const TBytes& AContenu);
// IServiceFichierExterne.ModifierEnregistrement: the external file takes AContenu's size and MD5.
bool ModifierFichierExterneTable(TBaseXi* ABase, Cardinal ANumeroFichierExterne, const TBytes& AContenu);
// IServiceInternetCategorie.Creer: a user's category of that name and flags, without picture.
Cardinal CreerInternetCategorieTable(TBaseXi* ABase, const String& ANom, bool AAvecReponse, bool APubliee);
// IServiceInternetCategorie.CreerImage: the picture written as the service names it, the
// category's ident followed by ".jpg" (TXiInternetCategorie::NomFichierImage), in the categories'
// pictures folder (genre 6), registered through AServices.CreerFichierExterne and given to the
// category. Raises when the base has no such folder or the file cannot be written.
void CreerImageInternetCategorieTable(TBaseXi* ABase, IServicesConversionNet& AServices, Cardinal ANumeroCategorie,
                                      const TBytes& AImage);
// IServiceBulletin.Creer: a report card of the table's defaults with that name.
Cardinal CreerBulletinTable(TBaseXi* ABase, const String& ANom);
// IServiceMention.Creer: a user's mention of that label.
Cardinal CreerMentionTable(TBaseXi* ABase, const String& ALibelle);
// IServiceSequenceAbsence.Creer: a sequence of that code, genre and times, given as "08H00" texts
// (hours, "H" or "h", minutes) kept as they are and read as times of day; a text of another form
// raises.
Cardinal CreerSequenceAbsenceTable(TBaseXi* ABase, const String& ACode, const String& AChaineHeureDebut,
                                   const String& AChaineHeureFin, Byte AGenre);

// IServicePublicationSurInternet.Creer: a settings node of that parent, name, index and type, its
// value, rank and published flag given as its defaults too, none of them changed by a user.
Cardinal CreerPublicationSurInternetTable(TBaseXi* ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                          TypeHttpVariable ATypeVariable, const String& AValeur,
                                          Cardinal ARangPublication, bool APublie);

}  // namespace qv
