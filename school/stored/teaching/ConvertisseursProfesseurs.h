// The converters of the teachers' older layouts, which the teachers' instantiator registers in
// the stored base's converter dictionary:
//
//   "InspecteurKRTAvantDorvan"            the inspector of a name that the timetabling
//                                         product's teachers below 16 held inline, found or
//                                         created (every base)
//   "MatierePasEncoreLueVltAvant12"       this product's bases below 12, whose teachers carry
//                                         no preferred subject: once the whole base is read,
//                                         every teacher's preferred subject is the default one
//   "SeparationProfesseurHistoriqueVLT"   this product's bases below 12: per older ident, the
//                                         kept ident and whether the teacher went to history
//                                         (TConvertisseurRessourceHistorique)
//
// The subjects are read before the teachers, so the preferred subjects are set once every
// table is read (not when the subjects' built-in article is made).
#pragma once

#include <functional>

#include "core/objets/ObjetInterfacable.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/NetXi.h"
#include "tables/BaseXi.h"

namespace qv {

inline constexpr const char16_t* CNomConvertisseurInspecteurKRT = u"InspecteurKRTAvantDorvan";
inline constexpr const char16_t* CNomConvertisseurMatierePasEncoreLue = u"MatierePasEncoreLueVltAvant12";
inline constexpr const char16_t* CNomConvertisseurProfesseurHistorique = u"SeparationProfesseurHistoriqueVLT";

// Every teacher of ABase, in ident order, that AChanger changes (returning true) written back as
// it stands: the teachers are being loaded, not changed by a client.
void ModifierProfesseursCharges(TBaseXi* ABase, const std::function<bool(TypeProfesseur&)>& AChanger);

class TConvertisseurInspecteurPedagogique : public TObjetInterfacable {
 public:
  explicit TConvertisseurInspecteurPedagogique(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The name trimmed: without a blank, the surname alone; else the surname up to the first
  // blank and the first name after it, each trimmed. 0 for an empty surname; else the inspector
  // of both names ignoring case and accents, else one created through the inspectors' service
  // (0 when it refuses, journalled).
  Cardinal ConvertirDepuisNom(const String& ANomInspecteur) const;

 private:
  TBaseXi* FBase;
};

// While such a base is read its teachers have no preferred subject: the converter suspends the
// teachers table's reference checks from its creation until the teachers take the default
// subject, and resumes them then, or when it is freed after a read that stopped before; a check
// that fails on resuming is journalled (the table keeps them suspended, as it does).
class TConvertisseurMatierePasEncoreLueVltAvant12 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  TConvertisseurMatierePasEncoreLueVltAvant12(TBaseXi* ABase, bool ADastrel);
  ~TConvertisseurMatierePasEncoreLueVltAvant12() override;
  void TraiterPostLecture() override { NettoyerMatiereSubstitut(); }
  // Every teacher's preferred subject set to the subjects' default one (the teachers are
  // loaded, not changed by a client: their articles are rewritten as they stand), then the
  // checks resumed, in a teacher-edition base too.
  void NettoyerMatiereSubstitut();
  bool EstBaseDastrel() const noexcept { return FDastrel; }

 private:
  // Once: the checks suspended here resumed; a failing check journalled.
  void ReprendreVerifications() noexcept;

  TBaseXi* FBase;
  bool FDastrel;
  bool FSuspendues = false;
};

}  // namespace qv
