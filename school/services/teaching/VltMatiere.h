// The subjects of the current school base as the domain code finds, creates and changes them:
// by label and code (loosely: trimmed, ignoring case and accents, the kernel's tolerant search;
// or exactly), what refers to a subject, the school-life subject found or made, and the wrappers
// of the subjects' service. Lookups answer 0, false or an empty text or list; wrappers answer
// false (0 for a creation) when the service is missing, raises or answers an error.
//
//   const Cardinal N = TMatiere::GetArticleNumero(u"français ", u"FR");   // "Français", "fr"
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

// What may refer to a subject.
QV_ENUMERATION(TypeReferencementMatiere, RefMatiereParDefaut, RefMatiereParService, RefMatiereParSousMatiere,
               RefMatiereParEleveAnneeEnCours, RefMatiereParEleveAnneePrecedente, RefMatiereParHistorique,
               RefMatiereParCours, RefMatiereParEvaluation, RefMatiereParEvaluationHistorique)
using TypeReferencementsMatiere = TEnsemble<TypeReferencementMatiere>;

class TMatiere {
 public:
  TMatiere() = delete;
  // The first subject at or after (label, code) in the unique index, when its label and its code
  // both equal the given ones loosely; 0 otherwise (no further subject is looked at).
  static Cardinal GetArticleNumero(Integer A_IBase, const String& ALibelle, const String& ACode);
  static Cardinal GetArticleNumero(const String& ALibelle, const String& ACode) {
    return GetArticleNumero(-1, ALibelle, ACode);
  }
  static bool Existe(const String& ALibelle, const String& ACode) { return GetArticleNumero(ALibelle, ACode) != 0; }
  // The first subject at or after (label, no code) when its label equals the given one loosely:
  // at most one subject.
  static TCardinalDynArray ListeArticles(const String& ALibelle);
  // The subject exists and one of the kinds from the service to the course refers to it.
  static bool ArticleReference(Cardinal ANumero);
  // The kinds of AFiltre that refer to the subject.
  static TypeReferencementsMatiere ArticleReference(Cardinal ANumero, TypeReferencementsMatiere AFiltre);
  // Empty for a missing subject.
  static String StrLibelle(Cardinal ANumero);
  // The subject labelled "Vie Scolaire" (loosely), else one made: "VIE SCOLAIRE" when the labels
  // are mostly upper-case, code "VIESCOLAIRE", yellow, with its default sub-subjects; 0 when the
  // creation failed.
  static Cardinal ChercherOuCreerMatiereVieScolaire();
};

// The subject whose (label, code) is exactly the given one made current; true when found.
bool AccederALaMatiere(const String& ALibelle, const String& ACode);
bool AccederALaMatiereDIdent(Cardinal AIdent);
// Each subject in number order made current (the cursor put back) until ARappel answers true.
using TRappelMatiere = std::function<bool(void* AData)>;
bool ParcourirMatieres(const TRappelMatiere& ARappel, void* AData);
String StrLibelleMatiereCourante();
// The label; with AAvecCode and a code, "code - label".
String StrLibelleMatiereAvecCode(Cardinal ANumero, bool AAvecCode);
// The subject of exactly that key; else, for an empty code, the subject that alone holds exactly
// that label at the first place at or after the key; 0 otherwise.
Cardinal NumeroMatiereDeLibelleEtCode(const String& ACode, const String& ALibelle);
// Among the subjects but the default one, those whose label is its own upper case are at least
// as many as the others.
bool MajusculesDominantes();

// The subjects' service of the current base. A subject created is marked extracted.
Cardinal CreerMatiere(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                      bool AAvecSousMatieres, bool AAvecContraintes);
bool CreerMatiereEtAcceder(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                           bool AAvecSousMatieres, bool AAvecContraintes);
// The subject's extraction flag set by a change of its table, in one base transaction (a
// command); false for a missing subject or a refused change.
bool MarquerMatiereExtraite(Cardinal ANumero);
bool SupprimerMatiere(Cardinal ANumero);
bool ModifierCodeEtLibelleMatiere(Cardinal ANumero, const String& ACode, const String& ALibelle);
bool ModifierLibelleLongMatiere(Cardinal ANumero, const String& ALibelleLong);
bool ModifierMetaMatiereMatiere(Cardinal ANumero, Cardinal ANumeroMetaMatiere);
bool AffecterMetaMatiereParDefautMatiere(Cardinal ANumero, Integer ACouleur);

}  // namespace qv
