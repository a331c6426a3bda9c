/*
 * Creates, changes, deletes and walks the infirmary visits of the current base, and brings their
 * hours back within the school day. Reads go straight to the table, while writes go through the
 * service, so the correction reuses the same wrappers as the other callers. The functions on the
 * current visit take its number from the table's cursor, which a successful creation moves to the
 * new visit.
 */
#include "school/services/life/VltPassageInfirmerie.h"

#include <cmath>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "store/ListeNetBases.h"

namespace qv {

namespace {

TXiPassageInfirmerie* Passages() { return TableCourante<TXiPassageInfirmerie>(); }

// The setter S of the visit, through the service.
template <class V>
bool ModifierPassage(void (IServicePassageInfirmerie::*AOperation)(Cardinal, V), Cardinal ANumero, V AValeur) {
  // The member pointer picks the service's setter, so one guarded call serves the four fields; a
  // new setter with the same two parameters needs only a wrapper.
  return AppelServiceVlt<IServicePassageInfirmerie>(
      [&](IServicePassageInfirmerie& S) { (S.*AOperation)(ANumero, AValeur); });
}

Cardinal PassageCourant() { return Passages() ? Passages()->Courant().NumeroArticleCourant() : 0; }

}  // namespace

bool CreerPassageInfirmerie(const TypePassageInfirmerie& APassage) {
  Cardinal Cree = 0;
  // The order matters: Cree is filled by the service call, and the cursor moves only if that call
  // succeeded and gave a number. A false answer can therefore also mean that the visit exists but
  // could not be made current.
  return AppelServiceVlt<IServicePassageInfirmerie>([&](IServicePassageInfirmerie& S) { S.CreerSurModele(APassage, Cree); }) &&
         Cree != 0 && Passages()->Courant().Acceder(Cree);
}

bool CreerPassageInfirmerieDeEleve(Cardinal ANumeroEleve, TDateTime AHeureDepart) {
  if (!Passages()) return false;
  TypePassageInfirmerie P;
  // The defaults are laid down first, since they would otherwise overwrite the student and the
  // departure.
  Passages()->InitialiserContenu(P);
  P.NumeroEleve = ANumeroEleve;
  P.HeureDepart = AHeureDepart;
  return CreerPassageInfirmerie(P);
}

bool ModifierHeureDepartPassage(Cardinal ANumero, TDateTime AHeure) {
  return ModifierPassage(&IServicePassageInfirmerie::ModifierHeureDepart, ANumero, AHeure);
}
bool ModifierHeureRetourPassage(Cardinal ANumero, TDateTime AHeure) {
  return ModifierPassage(&IServicePassageInfirmerie::ModifierHeureRetour, ANumero, AHeure);
}
bool ModifierAccompagnateurPassage(Cardinal ANumero, Cardinal ANumeroAccompagnateur) {
  return ModifierPassage(&IServicePassageInfirmerie::ModifierAccompagnateur, ANumero, ANumeroAccompagnateur);
}
bool ModifierCommentairePassage(Cardinal ANumero, const String& ACommentaire) {
  // V is given explicitly: the member pointer would deduce const String& and the value String, and
  // the template would not compile.
  return ModifierPassage<const String&>(&IServicePassageInfirmerie::ModifierCommentaire, ANumero, ACommentaire);
}
bool SupprimerPassageInfirmerie(Cardinal ANumero) {
  return AppelServiceVlt<IServicePassageInfirmerie>([&](IServicePassageInfirmerie& S) { S.Supprimer(ANumero); });
}
bool ModifierHeureDepartPassageCourant(TDateTime AHeure) {
  // A current number of 0 stops here, so the service is not called without a current visit.
  return PassageCourant() && ModifierHeureDepartPassage(PassageCourant(), AHeure);
}
bool ModifierHeureRetourPassageCourant(TDateTime AHeure) {
  return PassageCourant() && ModifierHeureRetourPassage(PassageCourant(), AHeure);
}
bool SupprimerPassageInfirmerieCourant() { return PassageCourant() && SupprimerPassageInfirmerie(PassageCourant()); }

Integer ParcourirPassagesInfirmerie(const std::function<Integer(void* AData)>& AFonction, void* AData) {
  return ParcourirArticlesCourants(Passages(), AFonction, AData);
}

void CorrigerHeuresPassage(Cardinal ANumero, bool* ACopieFaite) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  TXiPassageInfirmerie* Table = Passages();
  if (!Base || !Table) return;
  TypePassageInfirmerie P;
  Table->LireArticleExistant(ANumero, P);
  const TParametresLibelle* Libelles = Base->Parametres<TParametresLibelle>();
  const TParametresGrille* Grille = Base->Parametres<TParametresGrille>();
  // Without places, PlacesParJour() - 1 would turn into a huge unsigned place number in the H1
  // lookup below.
  if (!Libelles || !Grille || Grille->PlacesParJour() <= 0) return;
  const TDateTime H0 = Libelles->GetHeure(H_Debut, 0);
  const TDateTime H1 = Libelles->GetHeure(H_Fin, Cardinal(Grille->PlacesParJour() - 1));
  const auto Jour = [](TDateTime X) { return std::floor(X); };
  const TDateTime D = P.HeureDepart, R = P.HeureRetour;
  const auto Supprimer = [&](const char16_t* ARaison) {
    // The copy precedes the first deletion and the caller's flag carries that from visit to visit.
    // When the copy fails the flag stays false, the visit is kept and the next deletion tries
    // again. Without a flag, each call that deletes prepares its own copy.
    bool CopieFaite = ACopieFaite && *ACopieFaite;
    if (!CopieFaite) {
      TNetBase* NetBase = GetListeBases().GetNetBase(GetNumeroBaseCourante());
      if (!PreparerSuppressionsApresChargement(NetBase, NetBase ? NetBase->GetVersionOrigine() : TypeVersion{},
                                               u"PASSAGEINFIRMERIE"))
        return;
      if (ACopieFaite) *ACopieFaite = true;
    }
    JournaliserSuppressionApresChargement(u"PASSAGEINFIRMERIE", P.Ident, ARaison);
    SupprimerPassageInfirmerie(ANumero);
  };
  // The whole part of a TDateTime is the day and the fraction the time. With H0 at 08:00, a
  // departure at 07:30 and a return at 09:00 move the departure to 08:00; a return at 07:50
  // deletes the visit, and the function ends there.
  if (Jour(D) + H0 > D) {
    if (Jour(R) + H0 > R) return Supprimer(u"passage hors de la journée (avant la première heure)");
    ModifierHeureDepartPassage(ANumero, Jour(D) + H0);
  }
  // D and R are still the values read at the start. With H1 at 18:00, a departure at 17:00 and a
  // return at 19:00 bring the return to 18:00, whereas a departure at 18:30 deletes the visit.
  if (Jour(R) + H1 < R) {
    if (!(Jour(D) + H1 < D))
      ModifierHeureRetourPassage(ANumero, Jour(R) + H1);
    else
      Supprimer(u"passage hors de la journée (après la dernière heure)");
  }
}

void CorrigerHeuresPassagesInfirmerie() {
  TXiPassageInfirmerie* Table = Passages();
  if (!Table) return;
  bool CopieFaite = false;
  // The existence test comes first because the correction raises on a missing visit, which would
  // end the loop before the remaining ones.
  for (const Cardinal N : Table->ListeNumeros())
    if (Table->ArticleExiste(N)) CorrigerHeuresPassage(N, &CopieFaite);
}

}  // namespace qv
