// The internship tutors' stored layouts (stored name "MAITREDESTAGE", table TXiMaitreDeStage, in a
// file ".MDS" of its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_MaitreDeStage.schema (its generated
// NetTableDor_MaitreDeStage.schema.h lists the layouts with their sizes and offsets), their
// conversions and their instantiator. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT
// bases, in every version otherwise.
//
// TNetMaitreDeStageVLTAvant11_0_0: ANSI texts.
//
// TypeNetMaitreDeStage: DestinataireBulletin (the record's two flags in the other order),
// IdentAuthentifiant (required), IdentAuthentifiantENT (required), IdentEntreprise (required).
// EstExtrait is not stored: a tutor created by a read or a command is extracted, a modified one
// keeps his flag.
//
// The older layouts held the tutor's address, phones and logins inline: their conversions make,
// through the conversion services, his address (none when e-mail, mobile, fax and fixed phone are
// all empty; below 12 SMS allowed whatever was stored), his own login record only when the old
// record had a login or a password (both copied as stored, never deciphered; the 16- and 36-byte
// forms below 11 widened, the password's case kept), his workspace login record always (a login
// made from his names, a password from the cryptographic source) and, from 11, his CAS login
// record when it had one (its login only). A refusal leaves 0, journalled. The layouts before 12
// keep a civility only when it is filled in and translate the old function number through the
// converter "FonctionVltAvantDorvan"; without it the function stays 0 with an error of the
// article naming the converter, and the article is kept.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_MaitreDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_MaitreDeStage.schema.h"

