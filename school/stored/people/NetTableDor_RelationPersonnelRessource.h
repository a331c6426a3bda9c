// The staff's resource links' stored layout (stored name "RELATIONPERSONNELRESSOURCE", table
// TXiRelationPersonnelRessource, always in the single base file, from 20.0.0.0 of every writer),
// its instantiator and the converter that links an older base's staff to its classes, the layout
// written by the build from school/tables/people/TableDor_RelationPersonnelRessource.schema (its
// generated NetTableDor_RelationPersonnelRessource.schema.h lists the layouts with their sizes and
// offsets).
//
// TypeNetRelationPersonnelRessource: IdentPersonnel (required), IdentRessource (required, in the
// table of the genre). A genre beyond the rooms is the error "Ressource inexistante" and resource
// 0, both ways; read, it becomes the first genre, so that no lookup by genre overruns.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationPersonnelRessource.schema.h"
#include "store/NetXi.h"

namespace qv {

// The layout's choice and declaration; then, for a base below 21.0.0.0, the converter below.
class TInstanciateurRelationPersonnelRessource : public TInstanciateurRelationPersonnelRessource_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// The converter's name in the base's converter dictionary.
inline constexpr const char16_t* CNomConvertisseurRelationPersonnelRessource = u"RelationPersonnelRessourceAvant20";

// Registered by the instantiator for a base below 21.0.0.0 (unless the opening asks for no links,
// TNetBaseDor::SetSansLiensPersonnelClasses, which is journalled): the older bases let every
// staff member see every class, so once the base is read each member is linked to every class
// but the built-in empty one, through the conversion services (the staff resources' service,
// OOT_ContinuerSiErreur). Each member linked is journalled (category "Base"); a member the
// service refuses is journalled and the next one served.
class TConvertisseurAjoutRelations : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurAjoutRelations(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
};

}  // namespace qv
