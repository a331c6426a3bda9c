/*
 * Finds disciplines with the table's cursor and indexes, and creates or relabels them through
 * guarded service calls. The searches share Chercher, which puts the key in the cursor's own
 * buffer and so disturbs the current discipline. LireSousSauvegarde surrounds such a search with a
 * save and a restore for the callers that just want a value. Without a current base the lookups
 * answer false or 0.
 */
#include "school/services/people/VltDiscipline.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/lists/ServiceDiscipline.interface.h"
#include "school/tables/lists/TableDor_Discipline.h"

namespace qv {

namespace {

TXiDiscipline* Disciplines() {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  return Base ? Base->Table<TXiDiscipline>() : nullptr;
}

// The search of AIndex for the key put in the buffer by ARemplir: true on an exact match.
template <class F>
bool Chercher(TIndexComparaison_* (*AIndex)(TXiDiscipline&), F&& ARemplir) {
  TXiDiscipline* T = Disciplines();
  if (!T || !T->GetGestionCourant()) return false;
  TIndexComparaison_* Index = AIndex(*T);
  if (!Index) return false;
  // The key overwrites the current record's content in the buffer, so a caller that still needs
  // that record has to save the cursor first.
  ARemplir(T->Courant().Contenu);
  T->Courant().Chercher(Index);
  // Both tests are needed: after a miss the cursor may stand on the following record with a
  // non-zero number. Looking for BIO between ANGLAIS and CHIMIE can stop on CHIMIE, and the result
  // code then makes the answer false.
  return T->Courant().NumeroArticleCourant() != 0 && T->DernierResultat() == cResultatCree;
}

// AValeur of the discipline found by AChercher, the current discipline restored.
template <class F, class G>
Cardinal LireSousSauvegarde(F&& AChercher, G&& ALire) {
  TXiDiscipline* T = Disciplines();
  if (!T || !T->GetGestionCourant()) return 0;
  T->Courant().Sauver();
  // The value must be taken before Restaurer, while the cursor is still on the discipline found.
  const Cardinal Valeur = AChercher() ? ALire(*T) : 0;
  T->Courant().Restaurer();
  return Valeur;
}

}  // namespace

Cardinal CreerDiscipline(const String& ANom, const String& ALibelle) {
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(&GetServiceDiscipline, [&](IServiceDiscipline& S) { S.Creer(ANom, ALibelle, Cree); });
  // Cree counts only when the call went through; after a refusal the answer is 0 whatever the
  // variable holds.
  return Fait ? Cree : 0;
}

bool CreerEtAccederDiscipline(const String& ANom, const String& ALibelle) {
  return AppelGardeCreation<TXiDiscipline>(&GetServiceDiscipline,
                                          [&](IServiceDiscipline& S, Cardinal& N) { S.Creer(ANom, ALibelle, N); });
}

bool ModifierLibelleDiscipline(Cardinal ANumeroDiscipline, const String& ALibelle) {
  return AppelGarde(&GetServiceDiscipline,
                    [&](IServiceDiscipline& S) { S.ModifierLibelle(ANumeroDiscipline, ALibelle); });
}

bool ModifierLibelleDisciplineCourante(const String& ALibelle) {
  TXiDiscipline* T = Disciplines();
  const Cardinal Courante = T && T->GetGestionCourant() ? T->Courant().NumeroArticleCourant() : 0;
  return ModifierLibelleDiscipline(Courante, ALibelle);
}

bool ChercherDisciplineParIdent(Cardinal AIdent) {
  return Chercher([](TXiDiscipline& T) { return T.IndexIdent(); }, [&](TypeDiscipline& D) { D.Ident = AIdent; });
}

bool ChercherDisciplineParNom(const String& ANom) {
  // The return type is spelled out so that the lambda converts to the exact function pointer type
  // that Chercher takes.
  return Chercher([](TXiDiscipline& T) -> TIndexComparaison_* { return T.FIndexNom; },
                  [&](TypeDiscipline& D) { D.Nom = ANom; });
}

Cardinal NumeroDisciplineDIdent(Cardinal AIdent) {
  return LireSousSauvegarde([&] { return ChercherDisciplineParIdent(AIdent); },
                            [](TXiDiscipline& T) { return T.Courant().NumeroArticleCourant(); });
}

Cardinal IdentDisciplineDeNom(const String& ANom) {
  return LireSousSauvegarde([&] { return ChercherDisciplineParNom(ANom); },
                            [](TXiDiscipline& T) { return T.Courant().Contenu.Ident; });
}

}  // namespace qv
