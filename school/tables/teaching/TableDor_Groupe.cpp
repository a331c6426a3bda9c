/*
 * Searches the groups through the table's indexes, fills in new groups and builds names that no
 * other group holds. The number of the empty group, kept by the base class, is what NombreGroupes
 * relies on. The two name builders repeat the exact name lookups until a candidate is free or
 * already belongs to the group being named, so they only propose a name and reserve nothing.
 */
#include "school/tables/teaching/TableDor_Groupe.h"

#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_Niveau.h"

#include "core/base/Collation.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

Cardinal TXiGroupe::ChercherParNomKRT(const String& ANom) const {
  return NumeroDeChamp(FIndexNomKRT, &TypeGroupe::NomKRT, ANom);
}

Cardinal TXiGroupe::ChercherParNom(const String& ANom) const {
  return NumeroDeChamp(FIndexNomVELTRAC, &TypeGroupe::NomVELTRAC, ANom);
}

Cardinal TXiGroupe::ChercherParOrigine(TypeOrigineCreationGroupe AOrigine) const {
  return ArticleDOrigine(*this, FIndexOrigine, AOrigine);
}

TCardinalDynArray TXiGroupe::NumerosGroupesDeContrat(Cardinal ANumeroContrat) const {
  return ListeNumerosDeChamp(FIndexContrat, &TypeGroupe::NumeroContrat, ANumeroContrat);
}

TCardinalDynArray TXiGroupe::NumerosGroupesDeGroupeGEP(Cardinal ANumeroGroupeGEP) const {
  return ListeNumerosDeChamp(FIndexGroupeGEP, &TypeGroupe::NumeroGroupeGEP, ANumeroGroupeGEP);
}

TCardinalDynArray TXiGroupe::NumerosGroupesDeNiveau(Cardinal ANumeroNiveau) const {
  return ListeNumerosDeChamp(FIndexNiveau, &TypeGroupe::NumeroNiveau, ANumeroNiveau);
}

void TXiGroupe::InitialiserContenu(TypeGroupe& AEnregistrement) {
  TXiGroupe_Base::InitialiserContenu(AEnregistrement);
  // The base call resets the record, so these defaults have to come after it.
  AEnregistrement.NumeroContrat = NumeroContratParDefaut(FContrats);
  AEnregistrement.GenreNotation = FParametresNotation ? FParametresNotation->GetNotationParDefaut() : Trimestrielle;
  AEnregistrement.Visible = true;
}

TypeModeIndexation TXiGroupe::ModeIndexationOrigine(const TypeGroupe& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCGr_Vide ? modeUnique : modeNonIndexe;
}

bool TXiGroupe::EstExtrait(Cardinal ANumero) const {
  TypeGroupe L;
  return LireArticle(ANumero, L) && L.EstExtrait;
}

bool TXiGroupe::EstMAJAutoDepuisKRT(Cardinal ANumero) const {
  TypeGroupe L;
  return LireArticle(ANumero, L) && L.MAJAutoDepuisKRT;
}

Cardinal TXiGroupe::NombreGroupes() const {
  const Cardinal LNombre = NombreArticles();
  // The empty group is deducted only once its number is known, and the test on LNombre keeps an
  // empty table at 0 instead of subtracting from it. With 12 articles, one of them the empty
  // group, the result is 11.
  return NumeroGroupeVide() != 0 && LNombre > 0 ? LNombre - 1 : LNombre;
}

TCardinalDynArray TXiGroupe::NumerosGroupesVisiblesExtraits() const {
  TypeGroupe LCle{};
  LCle.Visible = true;
  LCle.EstExtrait = true;
  TCardinalDynArray LResultat;
  TypeParcoursXi LParcours;
  // Only the first two key fields, Visible and EstExtrait, position the walk. The loop ends at the
  // first group that lacks either flag, which is enough because the index keeps the matching
  // groups together.
  InitialiserParcoursSurCle(FIndexVisibleExtraitNom, LCle, 2, LParcours);
  TypeGroupe L;
  while (SuivantEtLire(LParcours, L) && L.Visible && L.EstExtrait)
    if (!L.NomVELTRAC.empty()) LResultat.push_back(LParcours.FNumero);
  return LResultat;
}

bool TXiGroupe::EstNomVide(StringView ATexte) { return TextesEgaux(ATexte, u"", STX_SansCasse); }

// For "MATHEMATIQUES 6EME A" the first candidate is "MATHEMATIQUES 6E", then "_MATHEMATIQUES 6",
// then "__MATHEMATIQUES " and so on; prefix "1" starts again from "1MATHEMATIQUES 6". The "-"
// filler is used only after all ten prefixes have failed with "_". A name already held by ANumero
// counts as free, so a group can keep its own.
String TXiGroupe::CalculerNomVELTRACUnique(const String& ANom, Cardinal ANumero) const {
  constexpr size_t cLongueurMax = 16;
  static const char16_t* const cPrefixes[] = {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
  String LCandidat;
  for (const char16_t LRemplissage : {u'_', u'-'}) {
    for (const char16_t* LPrefixe : cPrefixes) {
      const String P(LPrefixe);
      // Each filler goes in front and pushes the last character out: the walk ends on the
      // fillers followed by the prefix, reached within as many steps as the name has room for.
      const String LArret = String(cLongueurMax - P.size(), LRemplissage) + P;
      LCandidat = P + ANom.substr(0, cLongueurMax - P.size());
      Cardinal LTrouve = ChercherParNom(LCandidat);
      for (size_t LDecalages = 0;
           LTrouve != 0 && LTrouve != ANumero && LCandidat != LArret && LDecalages < cLongueurMax; ++LDecalages) {
        LCandidat = LRemplissage + LCandidat.substr(0, cLongueurMax - 1);
        LTrouve = ChercherParNom(LCandidat);
      }
      // The walk also stops on the last filler form or on the step limit, where the name may still
      // be taken, so the result is checked again.
      if (LTrouve == 0 || LTrouve == ANumero) return LCandidat;
    }
  }
  // Every candidate taken: the last one, which the table refuses as a duplicate.
  return LCandidat;
}

String TXiGroupe::CalculerNomKRTUnique(const String& ANom, Cardinal ANumero) const {
  String LCandidat = ANom;
  // Each turn makes the candidate one character longer, so none is tried twice: if other groups
  // hold "6A" and "_6A", the result is "__6A".
  for (Cardinal LTrouve = ChercherParNomKRT(LCandidat); LTrouve != 0 && LTrouve != ANumero;
       LTrouve = ChercherParNomKRT(LCandidat))
    LCandidat.insert(LCandidat.begin(), u'_');
  return LCandidat;
}

}  // namespace qv
