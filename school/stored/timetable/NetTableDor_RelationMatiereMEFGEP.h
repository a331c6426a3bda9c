// The links of national subjects to national curricula (stored name "RELATIONMATIEREMEFGEP", table
// TXiRelationMatiereMEFGEP; from 20.0.0.0 in PQV_DORVAN bases, in every version otherwise), written
// by the build from school/tables/timetable/TableDor_RelationMatiereMEFGEP.schema (its generated
// NetTableDor_RelationMatiereMEFGEP.schema.h lists the layouts with their sizes and offsets), the
// instantiator and the conversion of this product's older links.
//
// TNetRelationMatiereMEFVLTAvant11_0_0 is read from its own file ".RMM".
//
// TypeNetRelationMatiereMEFGEP: IdentMatiereGEP (required), IdentMEFGEP (required),
// ModaliteDElection (byte). The older records link the school's subject (4, required) and
// curriculum (8, required; below 12 its stored ident first translated by
// "MEFVltAvant12_GestionClePrimaire") with a modality (12; three bytes of padding below 11): read,
// none becomes an article; a record whose references fail is dropped with its error, the others
// kept by the conversion below.
#pragma once

#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereMEFGEP.schema.h"
#include "store/NetXi.h"

namespace qv {

// The layout's choice and declaration; for this product's bases below 20, the conversion below.
class TInstanciateurRelationMatiereMEFGEP : public TInstanciateurRelationMatiereMEFGEP_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// The conversion's name in the base's converter dictionary.
inline constexpr const char16_t* CNomConvertisseurRelationMatiereMEFVLT = u"TransformationRelationMatiereMEFVLTAvantDorvan";

// Once the base is read, each older link kept, in reading order, in a base transaction of its
// own: the national subject of its subject for the main establishment (none: nothing made), the
// national curriculum of its curriculum (made from the curriculum's codes and labels, and recorded
// in it, when it has none), then the national link with the older link's modality. A link that
// fails is rolled back alone and journalled; the next one goes on.
class TConvertisseurRelationMatiereMEFVLTAvantDorvan : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  struct TypeRelationLue {
    Cardinal NoMatiere;
    Cardinal NoMEF;
    TypeModaliteDElection Modalite;
  };

  explicit TConvertisseurRelationMatiereMEFVLTAvantDorvan(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Ajouter(const TypeRelationLue& ARelation) { FRelations.push_back(ARelation); }
  const std::vector<TypeRelationLue>& Relations() const { return FRelations; }
  void TraiterPostLecture() override;

 private:
  // One older link converted inside the caller's transaction.
  void Convertir(const TypeRelationLue& ARelation, Cardinal AEtablissementPrincipal);

  TBaseXi* FBase;
  std::vector<TypeRelationLue> FRelations;
};

}  // namespace qv
