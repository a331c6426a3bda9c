/*
 * Creates the articles of the orientation tables. Each function hands CreerDansTable a lambda that
 * fills the new article, and returns the Cardinal that call gives. Links are given as article
 * numbers, so the articles they name are created first: an orientation before its speciality, a
 * speciality and an option before the relation joining them.
 */
#include "school/stored/assessment/OperationsOrientation.h"

#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"

namespace qv {

Cardinal CreerOrientationTable(TBaseXi* ABase, const String& ALibelle, TypeCycle ACycle) {
  return CreerDansTable<TXiOrientation>(ABase, [&](TypeOrientation& O) {
    O.Libelle = ALibelle;
    O.Cycle = ACycle;
  });
}

Cardinal CreerSpecialiteTable(TBaseXi* ABase, const String& ALibelle, Cardinal ANumeroOrientation) {
  return CreerDansTable<TXiSpecialite>(ABase, [&](TypeSpecialite& S) {
    S.Libelle = ALibelle;
    S.NumeroOrientation = ANumeroOrientation;
  });
}

Cardinal CreerOptionTable(TBaseXi* ABase, const String& AOption1, const String& AOption2, const String& AOption3) {
  return CreerDansTable<TXiOption>(ABase, [&](TypeOption& O) {
    O.Option1 = AOption1;
    O.Option2 = AOption2;
    O.Option3 = AOption3;
  });
}

// The option comes before the speciality, the reverse of the table's name; both are plain
// Cardinals, so swapped arguments would still compile.
Cardinal CreerRelationSpecialiteOptionTable(TBaseXi* ABase, Cardinal ANumeroOption, Cardinal ANumeroSpecialite) {
  return CreerDansTable<TXiRelationSpecialiteOption>(ABase, [&](TypeRelationSpecialiteOption& R) {
    R.NumeroOption = ANumeroOption;
    R.NumeroSpecialite = ANumeroSpecialite;
  });
}

// Three Cardinals in the order orientation, level, nature: the compiler cannot catch a wrong
// order.
Cardinal CreerRelationOrientationNiveauTable(TBaseXi* ABase, Cardinal ANumeroOrientation, Cardinal ANumeroNiveau,
                                             Cardinal ANumeroNature) {
  return CreerDansTable<TXiRelationOrientationNiveau>(ABase, [&](TypeRelationOrientationNiveau& R) {
    R.NumeroOrientation = ANumeroOrientation;
    R.NumeroNiveau = ANumeroNiveau;
    R.NumeroNature = ANumeroNature;
  });
}

Cardinal CreerNatureTable(TBaseXi* ABase, const String& ALibelle) {
  // Counted before the creation, so the new article is not in the count: with 4 natures it gets
  // rank 5, in an empty table rank 1.
  const Cardinal Nombre = TableDeLaBase<TXiNature>(ABase).NombreArticles();
  return CreerDansTable<TXiNature>(ABase, [&](TypeNature& N) {
    N.Libelle = ALibelle;
    N.Ordre = Nombre + 1;
  });
}

Cardinal CreerAvisOrientationTable(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiAvisOrientation>(ABase, [&](TypeAvisOrientation& A) { A.Libelle = ALibelle; });
}

Cardinal CreerAvisChefDEtablissementTable(TBaseXi* ABase, const TypeAvisChefDEtablissement& AAvis) {
  // The whole article is assigned, so nothing set in it before the lambda runs remains.
  return CreerDansTable<TXiAvisChefDEtablissement>(ABase, [&](TypeAvisChefDEtablissement& A) { A = AAvis; });
}

Cardinal CreerModeleOrientationTable(TBaseXi* ABase, const String& ALibelle) {
  // Only the label is set; the columns keep the defaults the table gave the new article.
  return CreerDansTable<TXiModeleOrientation>(ABase, [&](TypeModeleOrientation& M) { M.Libelle = ALibelle; });
}

Cardinal CreerModeleOrientationSurModeleTable(TBaseXi* ABase, const TypeModeleOrientation& AModele) {
  // Here the given model replaces those defaults entirely, its label and columns included.
  return CreerDansTable<TXiModeleOrientation>(ABase, [&](TypeModeleOrientation& M) { M = AModele; });
}

}  // namespace qv
