// The parent-teacher meetings' stored layouts (stored name "RENCONTRE", table TXiRencontre, always
// in the single base file), written by the build from
// school/tables/life/TableDor_Rencontre.schema (its generated NetTableDor_Rencontre.schema.h
// lists the layouts with their sizes and offsets), their instantiator and the converter of the
// older meetings' subjects. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in
// every version otherwise.
//
// TypeNetRencontre: IdentSessionRencontre, IdentEleve, IdentClasse and IdentProfesseur (all
// required), IdentSalle (the room is no more: written 0, never read). A state or a wish beyond its
// type is an error of the record, the first value. The failure reason and the extraction are not
// stored. The timetabling product's older meetings held one subject (IdentMatiere at 24, the user's
// change flag at 49): a known subject goes to the base's converter "RencontreMatiereAvantDorvan",
// which makes it a subject link once the base is read (the user's subject too when he changed it);
// an unknown one or 0 gives no link and no error.
#pragma once

#include <map>

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Rencontre.enregistrement.h"
#include "school/stored/life/NetTableDor_Rencontre.schema.h"
#include "store/NetXi.h"

namespace qv {

inline constexpr const char16_t* CNomConvertisseurRencontreMatiere = u"RencontreMatiereAvantDorvan";

class TInstanciateurRencontre : public TInstanciateurRencontre_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

class TConvertisseurRencontreMatiereKRTAvantDorvan : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  struct TypeNouvelleRelationRencontreMatiere {
    Cardinal NumeroMatiere;
    Cardinal NumeroMatiereUtilisateur;
  };
  explicit TConvertisseurRencontreMatiereKRTAvantDorvan(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // False, and nothing added, when the meeting's ident already has its subject.
  bool AjouterMatiere(Cardinal AIdentRencontre, const TypeNouvelleRelationRencontreMatiere& AMatiere) {
    return FMatieres.emplace(AIdentRencontre, AMatiere).second;
  }
  const std::map<Cardinal, TypeNouvelleRelationRencontreMatiere>& Matieres() const noexcept { return FMatieres; }
  // Each meeting still there gets its link through the conversion services, a refusal
  // journalled and the next going on.
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
  std::map<Cardinal, TypeNouvelleRelationRencontreMatiere> FMatieres;
};

}  // namespace qv
