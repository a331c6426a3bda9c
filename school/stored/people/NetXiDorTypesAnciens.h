// The conversions of the older stored layouts of fourteen tables (places, establishments held in
// the base, generic families, long texts, orientation comments, guardians, staff details,
// teachers' details, and the convert-only receiving and students' establishments, web
// audiences, memberships, staff functions and staff), read only, into their in-memory
// records; what the convert-only ones then make is done where their members are listed
// (ConversionsAnciennesServices.h). The layouts are written from the tables' schemas: NetTableVlt_Lieu.h,
// NetTableDor_EtablissementBase.h, NetTableDor_FamilleGenerique.h, NetTableVlt_TexteVltAvant1200.h,
// NetTableVlt_CommentaireOrientationVltAvantDorvan.h, each declaring its layouts' ConvertirNetEnXi, which
// NetXiDorTypesAnciens.cpp defines: each clears AErreur, copies the fields both records have,
// turns the older texts into strings and each referenced ident into its article's number (ident
// 0 is no reference, number 0); a failed lookup leaves 0 and is reported in AErreur. Fields the
// older layout lacks stay empty. The generic families' conversions do nothing with mode 2. An
// orientation comment's student is required: ident 0 is reported as an unknown one. Below 11 a
// staff function's kind follows from its name; the older ciphered logins and passwords are
// converted without being deciphered anywhere else.
//
// A long text stored below 11 is a chain of records of up to 255 characters each, every one
// naming the ident of the record that holds the next piece (0 at the end). Once the table is read
// (JoindreTextesChainesVLTAvant11), each chain's head, a record no other names, gets the joined
// text and the records reached after it are deleted. A walk stops at a follower that is missing
// (the pieces read so far kept) or at a record it already went through (a loop, cut there); both
// are errors of the reading. The records of a loop that no head reaches stay as they are, each
// reported once. No walk takes more steps than the table has records.
//
// A short text of width W is a length byte then W - 1 single-byte (Windows-1252) characters; it
// has no type information of its own, so the field-by-field form writes it as one buffer of its
// width. A TypeChaineCourteN is its 16-bit length then N UTF-16 units (store/Type_ChaineCourte.h).
// In the raw form the whole record is one buffer of the layout's size; a layout that holds
// strings is only met in files written field by field.
#pragma once

#include "school/stored/people/NetTableDor_EtablissementBase.h"
#include "school/stored/people/NetTableVlt_AgentVltAvantDorvan.h"
#include "school/stored/people/NetTableVlt_EtablissementAccueilAvantDorvan.h"
#include "school/stored/people/NetTableVlt_FonctionVltAvantDorvan.h"
#include "school/stored/people/NetTableVlt_InfosAgentAvantDorvan.h"
#include "school/stored/people/NetTableVlt_EtablissementKRTAvantDorvan.h"
#include "school/stored/people/NetTableVlt_EtablissementVSKRTAvantDorvan.h"
#include "school/stored/people/NetTableVlt_InfosProfesseur.h"
#include "school/stored/people/NetTableVlt_InfosProfesseurKRTAvantDorvan.h"
#include "school/stored/people/NetTableVlt_ResponsablesEleveKRTAvantDorvan.h"
#include "school/stored/people/NetTableVlt_ParticipantConseilKRTAvantDorvan.h"
#include "school/stored/people/NetTableVlt_Responsables.h"
#include "school/stored/people/NetTableVlt_EtablissementVltAvantDorvan.h"
#include "school/stored/people/NetTableVlt_InternetRelationPublicVltAvant11.h"
#include "school/stored/people/NetTableVlt_RelationEleveVltAvantDorvan.h"
#include "school/stored/people/NetTableVlt_CommentaireOrientationVltAvantDorvan.h"
#include "school/stored/assessment/NetTableDor_FamilleGenerique.h"
#include "school/stored/people/NetTableVlt_Lieu.h"
#include "school/stored/people/NetTableVlt_TexteVltAvant1200.h"

