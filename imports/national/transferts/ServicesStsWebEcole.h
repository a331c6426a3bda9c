// The school side of the STSWEB transfer's teaching services: the weekly hours of the export
// turned into places of the current base's grid, and a service created through one guarded call
// of the current school base, whose refusal gives its hours to the service already holding the
// refused record's own key.
//
// Like the SCONET side, this unit never includes the staging kernel.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "imports/national/stsweb/ServicesStsWebVLT.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {

// Places of a grid with APlacesParSequence places per sequence for AHeures hours a week: whole
// hours h and hundredths c (the value rounded to the hundredth), h * APlacesParSequence +
// c div (100 div APlacesParSequence), an odd count lowered by one. False (APlaces 0) for a value
// that is negative, not finite or above KHeuresServiceStsMax, or a grid of 0 or more than 100
// places per sequence.
constexpr Double KHeuresServiceStsMax = 1000;
Boolean PlacesDeHeuresSts(Double AHeures, Cardinal APlacesParSequence, Cardinal& APlaces);

// A service of the export: its subject, its class or group (one of the two), its teacher and its
// weekly hours, numbers of the current school base.
struct TServiceStsWeb {
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroProfesseur = 0;
  Double Heures = 0;
};

enum class TypeResultatServiceStsWeb {
  // Created: ANumero is the new service, current in the services' table.
  Cree,
  // Refused, and a subject service with the same subject, class, group and teacher exists:
  // ANumero is that service, whose weekly places were increased by the converted hours (the
  // caller warns, naming it).
  Cumule,
  // Refused without such a service, or hours the grid cannot hold (ANumero 0).
  Refuse
};

// What an individual of the export is: a teacher ("LOCAL", or "EPP" with no function or the
// function "ENS" or "FIJ"; the resource kind in any case, the function as written), a CPE (function
// "EDU" and a grade holding "CPE" in any case), a member of the management (function "DIR"), or
// another member of staff.
enum class TypeGenreIndividuStsWeb { Enseignant, CPE, Direction, Autre };
TypeGenreIndividuStsWeb GenreIndividuStsWeb(const String& ATypeRessource, const String& AFonction, const String& AGrade);

// The built-in origin of an export's civility from its long label ("MONSIEUR", "MADEMOISELLE",
// "MADAME", exact); OCC_Utilisateur for any other.
TypeOrigineCreationCivilite OrigineCiviliteStsWeb(const String& ALibelleLong);
// The origin of an individual's civility code ("1" Mr, "2" Mrs, "3" Mr and Mrs); OCC_Utilisateur
// for any other.
TypeOrigineCreationCivilite OrigineCiviliteIndividuStsWeb(const String& ACode);

// The current base's civility for an export's civility: the one of the long label's built-in
// origin; else the one named the short label trimmed; else the one named the short label as
// written; 0 when none (also for a short label that is blank).
Cardinal CiviliteStsWeb(const String& ALibelleCourt, const String& ALibelleLong);
// The current base's civility of that built-in origin; 0 when none or for OCC_Utilisateur.
Cardinal CiviliteDOrigineStsWeb(TypeOrigineCreationCivilite AOrigine);

// The service through IServiceService.Creer (no co-teachers) on the current school base.
TypeResultatServiceStsWeb TransfererServiceStsWeb(const TServiceStsWeb& AService, Cardinal& ANumero);

// A service article: its subject and structure (a class, or a group when AEstGroupe), both school
// numbers that must not be 0, its hours and its teachers in their index's order. Each teacher
// with an individual gets one service (TransfererServiceStsWeb); a teacher without one is a
// warning and the walk goes on; an individual not transferred, or a refusal no service of the
// same key can take, is the transfer error and ends the walk.
TBilanServiceStsWeb TransfererServiceArticleStsWeb(Cardinal AMatiere, Cardinal AStructure, Boolean AEstGroupe, Double AHeures,
                                                   const std::vector<TEnseignantServiceStsWeb>& AEnseignants);

// The principal establishment of the current base (the establishment of its establishment base
// of principal rank); 0 when there is none.
Cardinal EtablissementPrincipalStsWeb();
// The principal establishment takes the export's name (the two denominations joined by a
// blank), address, postcode, town (when the base knows it), secretariat's telephone and UAJ,
// each through one guarded call; nothing without a principal establishment.
void TransfererEtablissementStsWeb(const TEtablissementStsWeb& AEtablissement);
// The principal establishment's academy; nothing without one.
void TransfererAcademieStsWeb(const String& ALibelle);
// The school year of the base, AAnnee written in decimal; False when refused.
Boolean TransfererAnneeScolaireStsWeb(Integer AAnnee);

// The MEF of those training and speciality codes, created when the base has none (empty label,
// not by hand), then given the edition label as its long label and the export's code as its
// matricule; 0 (the transfer error) when none can be had.
Cardinal TransfererMEFStsWeb(const String& AFormation, const String& ASpecialite, const String& ALibelleEdition,
                             const String& ACode);

// A CPE of the export created as a member of staff (build mode), given ACivilite (0: none) and,
// when the base has a staff function named "CPE", that function; the staff member's number, 0
// when the creation was refused. Such an article is not linked.
Cardinal CreerPersonnelCPEStsWeb(const String& ANom, const String& APrenom, Cardinal ACivilite);

class TTablesKrT;
class TContexteImportKrT;
class IChoixCorrespondanceKrT;

// A teacher's discipline of the export (its code and label), AProfesseur the teacher's school
// number (0: none). Update mode: the base's discipline of that code, given the label (a refusal
// is the transfer error, the step going on); build mode: that discipline, else created. The
// teacher then takes the discipline (a failure ignored). No discipline: the transfer error.
TResultatStsWeb TransfererDisciplineStsWeb(Boolean AModeMiseAJour, const String& ACode, const String& ALibelle,
                                           Cardinal AProfesseur);

// The divisions and groups of the export on the current school base, in build mode (created
// through one guarded call each) or in update mode (matched with the base's; the unmatched ones
// go to the run's timetable-product tables, idents 1, 2 ... per table, for the correspondence
// screen).
class TStructuresStsWebEcole {
 public:
  // AChoix: how the correspondence screens choose (not owned); nil: each screen is cancelled,
  // the unpaired resources written to ASortie.
  explicit TStructuresStsWebEcole(Boolean AModeMiseAJour, IChoixCorrespondanceKrT* AChoix = nullptr,
                                  std::function<void(const String&)> ASortie = {});
  ~TStructuresStsWebEcole();

  // Before a table's transfer: its ident counter back to 0. That of the groups also empties the
  // GEP name of every group of the base (a failure ignored).
  void AvantDivisions() { FCompteurClasses = 0; }
  void AvantGroupes();

  // A division of that code. Build mode: the class created (refused: the error), then, when
  // AProfPrincipal is not 0, its principal teacher (a failure ignored). Update mode: the class of
  // that name, else a timetable-product class.
  TResultatStsWeb TransfererDivision(const String& ACode, Cardinal AProfPrincipal);
  // A group of that code (empty: the base's empty group first). Build mode: the group created and
  // linked; refused, the base's group of that code keeps the article unlinked. Update mode: the
  // base's group, else a timetable-product group. A found or created group takes the code as its
  // GEP name (a failure ignored).
  TResultatStsWeb TransfererGroupe(const String& ACode);

  // Before the civilities' transfer: their ident counter back to 0.
  void AvantCivilites() { FCompteurCivilites = 0; }
  // A civility of the export: the base's (CiviliteStsWeb) is linked, none is the transfer error;
  // in update mode a timetable-product civility is made in every case (the short label as
  // written, the ident of the base's civility when there is one).
  TResultatStsWeb TransfererCivilite(const String& ALibelleCourt, const String& ALibelleLong);

  // Before the subjects' transfer: their ident counter back to 0.
  void AvantMatieres() { FCompteurMatieres = 0; }
  // A subject of that management code and short label. Build mode: created (colour 0xFFFF, no
  // sub-subjects, constraints initialised); refused, the base's subject of that label and code.
  // Update mode: the base's subject of that label and code, else a timetable-product subject.
  TResultatStsWeb TransfererMatiere(const String& ACodeGestion, const String& ALibelleCourt);

  // Before the individuals' transfer: their ident counter back to 0.
  void AvantIndividus() { FCompteurProfesseurs = 0; }
  // A teacher of the export (name of use, first name), ACivilite the base's civility (0: none).
  // Build mode: created, its civility set on the new record (a refused creation is no error and
  // leaves the article unlinked). Update mode: the teacher of that name and first name, else a
  // timetable-product teacher whose civility ident is AIdentCiviliteKrT (the staging civility's
  // number).
  TResultatStsWeb TransfererProfesseur(const String& ANom, const String& APrenom, Cardinal ACivilite,
                                       Cardinal AIdentCiviliteKrT);

  // After the teachers (list 0), divisions (1), groups (2) or subjects (3): when that list's
  // timetable-product table holds a record, the correspondence screen of the STSWEB import for
  // that list; False when it was cancelled (the run then stops and rolls back).
  Boolean CorrespondanceValidee(Integer AListe);

  // The run's timetable-product tables (update mode only; nil otherwise).
  TTablesKrT* TablesKrT() const { return FTables.get(); }

 private:
  Boolean FModeMiseAJour;
  IChoixCorrespondanceKrT* FChoix;
  std::function<void(const String&)> FSortie;
  std::unique_ptr<TTablesKrT> FTables;
  std::unique_ptr<TContexteImportKrT> FContexte;
  Cardinal FCompteurClasses = 0;
  Cardinal FCompteurGroupes = 0;
  Cardinal FCompteurProfesseurs = 0;
  Cardinal FCompteurMatieres = 0;
  Cardinal FCompteurCivilites = 0;
};

}  // namespace qv
