// What the stored layouts of the letter templates and of the sent letters share: the archived
// file of an older record made an external file, the kinds of person of the older codings, the
// persons' numbers in the table of their kind, and the converters of the timetabling product's
// council participants.
#pragma once

#include <map>

#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/communication/CodagesMessagesAnciens.h"
#include "school/tables/communication/Type_Message.h"
#include "store/NetXiDor.h"

namespace qv {

QV_RESOURCESTRING(SGenreDestinataireInexistant, u"Genre destinataire inexistant !")
QV_RESOURCESTRING(SFichierLettreHorsDossier, u"%s : fichier hors de son dossier, article non chargé")

// The genres of the external files of the letter templates and of the sent letters.
inline constexpr Cardinal cGenreFichierLettreType = 2;
inline constexpr Cardinal cGenreFichierLettreEnvoyee = 3;


// The external file of an older record's archived file (the name trimmed of blanks and control
// characters at both ends), of genre AGenre, size 0 and no checksum, made through the published
// conversion services: its number, or 0, after which the caller abandons the article. The name
// comes from the file read: an empty one, an absolute one or one that would leave the genre's
// root folder (or the folder "/" when the base has no configuration yet) makes no file, and is
// journalled; no services, or their refusal (journalled), make none either.
Cardinal EnregistrerFichierLettreAncien(TNetXiDor& ATable, StringView ANom, Cardinal AGenre);

// The older article is not read (TErreurAbandonLectureArticle).
void AbandonnerLectureArticle(TRef<IErreur>& AErreur);

// The number of an ident in the table of the kind of person AGenre (through the base's genre
// map), as a stored reference (store/ConversionsReferences.h); a kind outside the enumeration
// records "Genre destinataire inexistant !" and gives 0.
Cardinal IdentIndividuVersNumero(TNetXiDor& ATable, Integer AGenre, Cardinal AIdent, bool AObligatoire,
                                 TRef<IErreur>& AErreur);
// The mirror, while a record is written; a kind outside the enumeration gives 0.
Cardinal NumeroIndividuVersIdent(TNetXiDor& ATable, Integer AGenre, Cardinal ANumero, TRef<IErreur>& AErreur);
// A person of a current layout: IdentIndividuVersNumero, not required, but a kind outside the
// enumeration gives 0 without error.
Cardinal IdentIndividuCourantVersNumero(TNetXiDor& ATable, Integer AGenre, Cardinal AIdent, TRef<IErreur>& AErreur);
// A person of the layouts of 16 to 19, by its kind in the eight-value coding: 0 teacher,
// 1 guardian, 2 student, 3 council president (timetabling product, AKRT, through the converter
// CNomPresidentsConseilsKRTAvantDorvan, 0 without it), 4 other council participant (the
// timetabling product's converter) or staff (this product), 5 internship tutor (this product),
// 6 inspector, 7 company contact; any other records "Genre destinataire inexistant !", 0.
Cardinal IdentIndividuHuitValeursVersNumero(TNetXiDor& ATable, Integer AGenre, Cardinal AIdent, bool AKRT,
                                            bool AObligatoire, TRef<IErreur>& AErreur);
// The name of the student's class over the one-day period of ADate; empty when none.
String NomClasseEleveAuJour(TNetXiDor& ATable, Cardinal ANumeroEleve, TDateTime ADate);
// The person's name in the MNP_Nom_Prenom form; empty without a display of that kind.
String NomPrenomIndividu(TNetXiDor& ATable, TypeGenreIndividuMessage AGenre, Cardinal ANumero);

// The category of the timetabling product's older letters and templates (its
// TypeGenreModeleCourrierKRT, by ordinal).
TypeCategorieMessage CategorieDeModeleCourrierKRT(Byte AModele);

}  // namespace qv
