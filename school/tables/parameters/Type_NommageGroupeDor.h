// How groups and class parts are named, with their defaults (translatable texts).
#pragma once

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"

namespace qv {

// Being translatable, these texts are not fixed keys: a comparison with a French literal holds
// only while the text is untranslated.
QV_RESOURCESTRING(SSuffixeNomGroupe, u"Gr.")
QV_RESOURCESTRING(SPrefixeStdPartie, u"P#")
QV_RESOURCESTRING(SNomPartieFille, u"Filles")
QV_RESOURCESTRING(SNomPartieGarcon, u"Garçons")
QV_RESOURCESTRING(SNomPartie1Tiers, u"1Tiers")
QV_RESOURCESTRING(SNomPartie2Tiers, u"2Tiers")
QV_RESOURCESTRING(SPartitionDedoublement, u"Dédoublement")
QV_RESOURCESTRING(SPartitionUnTiersDeuxTiers, u"UnTiersDeuxTiers")
QV_RESOURCESTRING(SPartitionGarconsFilles, u"Fille/Garçon")
QV_RESOURCESTRING(SPartitionArbitraire, u"Partition")
QV_RESOURCESTRING(SSuffixePartiesDbl, u"P.")

struct TypeNommageGroupe {
  // The braces give the pattern of value zero; NommageGroupeParDefaut() is the source of the
  // naming defaults, not this initializer.
  TypePatternNommageGroupe PatternNom{};
  String SuffixeNom;
  bool operator==(const TypeNommageGroupe&) const = default;
};

// A freshly constructed value has its three flags false and all its texts empty, so it differs
// from one that carries the default texts above. Equality compares every field, and a field added
// later joins the comparison by itself.
struct TypeNommagePartie {
  Boolean FPrefixerAvecClasse = false;
  Boolean FPrefixerAvecMatiere = false;
  String FPrefixeStd;
  String FNomPartieFille;
  String FNomPartieGarcon;
  String FNomPartie1Tiers;
  String FNomPartie2Tiers;
  String FPartitionDedoublement;
  String FPartitionUnTiersDeuxTiers;
  String FPartitionGarconsFilles;
  String FPartitionArbitraire;
  Boolean FPrefixerPartiesDblAvecClasse = false;
  String FSuffixePartiesDbl;
  bool operator==(const TypeNommagePartie&) const = default;
};

// Class, subject code, suffix, number 1, 2, 3...; the suffix "Gr.".
TypeNommageGroupe NommageGroupeParDefaut();
TypeNommagePartie NommagePartieParDefaut();

}  // namespace qv
