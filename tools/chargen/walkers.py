"""The walking monsters."""


def characters():
    return []
