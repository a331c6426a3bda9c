// What the stored layouts of the published news, events, their publics and the answers share:
// the author of a news item or an event and the public of a relation, each a number in the table
// that the base's genre map gives its genre, and the texts of the older texts table.
#pragma once

#include "core/base/ResourceString.h"
#include "core/objets/TypeGenreEspace.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "store/NetXiDor.h"

namespace qv {

QV_RESOURCESTRING(SIndividuInexistant, u"Individu inexistant")

// The translators of this product's older staff idents (below 12), by which its publics name an
// inspector or a staff member (CNomConvertisseurAgentPersonnel, beside the other converters' names).
inline constexpr const char16_t* CNomConvertisseurAgentInspecteur = u"AgentVltEnInspecteurPedagogique";

// The operation of a deletion, for which most of these layouts convert nothing.
inline constexpr Integer cOperationSuppression = 2;

// Whose news items (false) or events (true).
enum class TypePublicationInternet { Actualite, Evenement };

// The author's number from his stored ident: none for the administration; a genre the kind of
// publication does not accept (news: staff and teachers; events: inspectors too) gives 0 and the
// error "Individu inexistant"; an accepted one is a required reference in its genre's table.
Cardinal IdentIndividuInternetVersNumero(TNetXiDor& ATable, TypePublicationInternet APublication,
                                         TypeGenreIndividu AGenre, Cardinal AIdent, TRef<IErreur>& AErreur);
// The mirror, while a record is written.
Cardinal NumeroIndividuInternetVersIdent(TNetXiDor& ATable, TypePublicationInternet APublication,
                                         TypeGenreIndividu AGenre, Cardinal ANumero, TRef<IErreur>& AErreur);

// The public's number from its stored ident, a required reference in its genre's table; a genre
// the kind of publication does not take (events: no guardians, students nor tutors), or outside
// the enumeration, gives 0 without error.
Cardinal IdentPublicInternetVersNumero(TNetXiDor& ATable, TypePublicationInternet APublication,
                                       TypeGenreInternetPublic AGenre, Cardinal AIdent, TRef<IErreur>& AErreur);
// The mirror, while a record is written.
Cardinal NumeroPublicInternetVersIdent(TNetXiDor& ATable, TypePublicationInternet APublication,
                                       TypeGenreInternetPublic AGenre, Cardinal ANumero, TRef<IErreur>& AErreur);
// This product's publics below 12: an inspector's or a staff member's older ident through its
// translator (0 when there is none, or no pair), the others as stored.
Cardinal IdentPublicInternetVltAvant12(TNetXiDor& ATable, TypeGenreInternetPublic AGenre, Cardinal AIdent);

// A publics relation (a news item's or an event's) read from a stored one: what the layout's
// copy converts (its ident, its news item or event, required, and its other plain fields), then
// its genre as stored and its public, stored as AIdentPublic (already translated where the layout
// asks), in the table of its genre.
template <class TNet, class TXi>
void RelationPublicNetEnXi(TNetXiDor& ATable, TypePublicationInternet APublication, const TNet& ANet,
                           Cardinal AIdentPublic, TXi& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.GenrePublic = ANet.GenrePublic;
  AXi.NumeroPublic = IdentPublicInternetVersNumero(ATable, APublication, ANet.GenrePublic, AIdentPublic, AErreur);
}
// The mirror, while a record is written.
template <class TXi, class TNet>
void RelationPublicXiEnNet(TNetXiDor& ATable, TypePublicationInternet APublication, const TXi& AXi, TNet& ANet,
                           TRef<IErreur>& AErreur) {
  CopierChampsXiEnNet(ATable, AXi, ANet, AErreur);
  ANet.IdentPublic = NumeroPublicInternetVersIdent(ATable, APublication, AXi.GenrePublic, AXi.NumeroPublic, AErreur);
  ANet.GenrePublic = AXi.GenrePublic;
}

}  // namespace qv
