// The links between students and their guardians in the current school base (or the base of the
// number given): a student's guardians by legal rank, a guardian's students, the recipients and
// the parents' space, the lists of extracted guardians of a class that letters and exports work
// on, and the wrappers of the links' service. Lookups answer 0, false or empty lists; wrappers
// answer false when the service is missing or raises.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

struct TypeRelationEleveResponsable;

// Which guardians a class extraction takes.
QV_ENUMERATION(TypeExtractionResp, ER_Tous, ER_Legaux, ER_1erLegal, ER_2emeLegal, ER_Autres, ER_EspaceParents)

class TRelationEleveResponsable {
 public:
  static Cardinal GetArticleNumero(Integer A_IBase, Cardinal ANumeroEleve, Cardinal ANumeroResponsable);
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroResponsable);
  // False and the empty record when the relation does not exist.
  static bool GetArticle(Cardinal ANumero, TypeRelationEleveResponsable& AArticle);
};

class TListeRelationEleveResponsable : public TRelationEleveResponsable {
 public:
  // The guardians of the student's relations, by legal rank (0, 1, 2), then relation number.
  static TCardinalDynArray GetListeResponsablesDEleve(Cardinal ANumeroEleve);
  static Integer GetNombreResponsablesDEleve(Cardinal ANumeroEleve);
  static TCardinalDynArray GetListeArticlesDEleveEtResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal);
  // The guardian of the last relation of that rank; 0 when none.
  static Cardinal GetNumeroResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal);
  static TCardinalDynArray GetListeResponsablesDEleveEtResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal);
  static TCardinalDynArray GetListeResponsablesDEleveDestinataireInfosEleve(Cardinal ANumeroEleve);
  static TCardinalDynArray GetListeResponsablesDEleveDestinataireBulletin(Cardinal ANumeroEleve);
  static TCardinalDynArray GetListeResponsablesDEleveEtResponsableAccesEspaceParents(Cardinal ANumeroEleve);
  // Rank 1, then rank 2, then rank 0.
  static TCardinalDynArray GetListeResponsablesDEleveOrderByRespLegal(Cardinal ANumeroEleve);
  // The first of rank 1, else of rank 2, else of rank 0; 0 when none.
  static Cardinal GetNoResponsableLegalDEleve(Cardinal ANumeroEleve);
  // The guardian's relations by student (only those with parents' space access with the flag).
  static TCardinalDynArray GetListeArticlesDeResponsable(Cardinal ANumeroResponsable,
                                                          bool AUniquementSiAccesALEspaceParentsDeLEleve = false);
  static TCardinalDynArray GetListeElevesDeResponsable(Cardinal ANumeroResponsable,
                                                        bool AUniquementSiAccesALEspaceParentsDeLEleve = false);
  static Integer GetNombreDElevesDeResponsable(Cardinal ANumeroResponsable);
  // Class 0: the extracted guardians in name order; else the extracted guardians of the class's
  // students, in the order met.
  static TCardinalDynArray GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse);
  static TCardinalDynArray GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse, bool AResponsableLegal1);
  // With AvecExtraction, every guardian is extracted first and the extraction is left to exactly
  // the candidates; with QueAccesNet only candidates with parents' space access stay.
  static TCardinalDynArray GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse, TypeExtractionResp ATypeExtraction,
                                                                bool QueAccesNet, bool AvecExtraction);
};

class TGestionRelationEleveResponsable : public TRelationEleveResponsable {
 public:
  // 0 when the relation does not exist.
  static Cardinal ResponsableLegal(Cardinal ANumero);
  static bool LEleveAAuMoinsUnResponsable(Cardinal ANumeroEleve);
  // Every student's first rank-1 and first rank-2 guardian, each once, ascending; the count.
  static Integer GetTableauResponsablesDElevePourExportSconet(bool AIncludeEleveSansClasse, TCardinalDynArray& ATableau);
};

// The wrappers of the links' service of the current base.
bool CreerRelationEleveResponsable(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, Cardinal AResponsableLegal,
                                   Cardinal& ANumero);
bool ModifierDestinataireBulletinRelation(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosEleveRelation(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosProfesseurRelation(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosRencontreRelation(Cardinal ANumero, bool AValeur);
bool ModifierLienParenteRelationEleveResponsable(Cardinal ANumero, Cardinal ANumeroLienParente);
bool ModifierResponsableLegalRelation(Cardinal ANumero, Cardinal AResponsableLegal);
bool ModifierResponsableRelation(Cardinal ANumero, Cardinal ANumeroResponsable);
bool SupprimerRelationEleveResponsable(Cardinal ANumero);

}  // namespace qv
