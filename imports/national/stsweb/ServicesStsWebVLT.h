// What the product's STSWEB transfer asks of the school base, in plain values: the school side
// (imports/national/transferts) implements it over the current base, its guarded service calls,
// the timetable import's tables of the run and the correspondence screens. Nothing here names a
// staging class or a school table, so that either side includes it.
//
// Every operation answers without raising: a number is 0 when nothing was found or made.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"

namespace qv {

// What a transfer step gave: the school article the staging article is linked to (0: not
// linked), or the transfer error.
struct TResultatStsWeb {
  Boolean Erreur = false;
  Cardinal Numero = 0;
};

// The establishment of the export ("UAJ").
struct TEtablissementStsWeb {
  String DenomPrinc, DenomCompl, Adresse, CodePostal, Commune, Telephone, Code;
};

// An individual of the export: its resource kind, function and grade as written, its names, the
// code of its civility ("1", "2", "3"; empty when it has none) and that civility's number in the
// staging table (its ident among the run's timetable-product civilities).
struct TIndividuStsWeb {
  String TypeRessource, Fonction, Grade;
  String NomUsage, Prenom;
  String CodeCivilite;
  Cardinal IdentCiviliteKrT = 0;
};

// One teacher of an export's service: whether the export names an individual, that individual's
// school number (0: not transferred) and the teacher's hours.
struct TEnseignantServiceStsWeb {
  Boolean AvecIndividu = false;
  Cardinal NumeroProfesseur = 0;
  Double HeuresAgent = 0;
};

// What a service article of the export gave.
struct TBilanServiceStsWeb {
  // The transfer error, AMessage naming what was missing.
  Boolean Erreur = false;
  String Message;
  // The service the article is linked to (the last one created or given hours); 0 when none.
  Cardinal Numero = 0;
  // The warnings to trace: teachers the export gives without an individual, and hours given to
  // the service of a refused creation's own key.
  std::vector<String> Avertissements;
};

// The lists of the correspondence screens.
inline constexpr Integer cListeStsWebProfesseurs = 0;
inline constexpr Integer cListeStsWebClasses = 1;
inline constexpr Integer cListeStsWebGroupes = 2;
inline constexpr Integer cListeStsWebMatieres = 3;

class IServicesStsWebVLT {
 public:
  virtual ~IServicesStsWebVLT() = default;

  // The run's timetable-product tables made (update mode), and freed.
  virtual void DebuterRun(Boolean AModeMiseAJour) = 0;
  virtual void TerminerRun() = 0;

  // The principal establishment's identity, academy; nothing without one.
  virtual void TransfererEtablissement(const TEtablissementStsWeb& AEtablissement) = 0;
  virtual void TransfererAcademie(const String& ALibelle) = 0;
  // The school year; False when refused.
  virtual Boolean TransfererAnneeScolaire(Integer AAnnee) = 0;

  // Before a table's transfer: its ident counter back to 0 (the groups' also empties the GEP
  // names of the base's groups).
  virtual void AvantCivilites() = 0;
  virtual void AvantMatieres() = 0;
  virtual void AvantIndividus() = 0;
  virtual void AvantDivisions() = 0;
  virtual void AvantGroupes() = 0;

  virtual TResultatStsWeb TransfererCivilite(const String& ALibelleCourt, const String& ALibelleLong) = 0;
  virtual TResultatStsWeb TransfererMatiere(const String& ACodeGestion, const String& ALibelleCourt) = 0;
  // The school MEF's number; 0 (the transfer error) when none can be had.
  virtual Cardinal TransfererMEF(const String& AFormation, const String& ASpecialite, const String& ALibelleEdition,
                                 const String& ACode) = 0;
  // A teacher (linked), a CPE (build mode: made a member of staff, not linked), a member of the
  // management (nothing), or another member of staff (build mode: the transfer error).
  virtual TResultatStsWeb TransfererIndividu(const TIndividuStsWeb& AIndividu) = 0;
  // AProfesseur: the teacher's school number (0: none).
  virtual TResultatStsWeb TransfererDiscipline(const String& ACode, const String& ALibelle, Cardinal AProfesseur) = 0;
  // AProfPrincipal: the principal teacher's school number (0: none).
  virtual TResultatStsWeb TransfererDivision(const String& ACode, Cardinal AProfPrincipal) = 0;
  virtual TResultatStsWeb TransfererGroupe(const String& ACode) = 0;
  virtual TBilanServiceStsWeb TransfererService(Cardinal AMatiere, Cardinal AStructure, Boolean AEstGroupe, Double AHeures,
                                                const std::vector<TEnseignantServiceStsWeb>& AEnseignants) = 0;

  // After the teachers, divisions, groups or subjects: when that list's timetable-product table
  // holds a record, its correspondence screen; False when it was cancelled. ASortie receives what
  // a headless cancel says.
  virtual Boolean CorrespondanceValidee(Integer AListe, const std::function<void(const String&)>& ASortie) = 0;
};

}  // namespace qv
